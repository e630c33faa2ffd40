#pragma once
// Paints a list row's title (TListBoxModel::kTitleRole) after its text, dimmer, in the room the row has left.

#include <QColor>
#include <QStyledItemDelegate>

// The colours a row's text stands in: the row's own text colour as the style paints it, and its background.
struct TRowColors {
    QColor Text;
    QColor Background;
    bool Enabled = true;   // a disabled row's text is faint on purpose
};
TRowColors RowColors(const QStyleOptionViewItem& item, const QStyle* style);

// The title's colour: the row's text colour dimmed, still readable against the row's background. Where the row's own
// text is not readable there (white on a mid-blue selection), the readable colour nearest the background; on a disabled
// row, the row's text colour.
QColor TitleColor(const TRowColors& row);

class TTitleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
