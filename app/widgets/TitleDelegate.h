#pragma once
// Paints a list row's title (TListBoxModel::kTitleRole) after its text, dimmer, in the room the row has left.

#include <QColor>
#include <QStyledItemDelegate>

// The colours a row's text stands in: the row's own text colour as the style paints it, and its background.
struct TRowColors {
    QColor Text;
    QColor Background;
};
TRowColors RowColors(const QStyleOptionViewItem& item, const QStyle* style);

// The title's colour: the row's text colour dimmed, still readable against the row's background.
QColor TitleColor(const TRowColors& row);

class TTitleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
