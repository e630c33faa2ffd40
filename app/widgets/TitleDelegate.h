#pragma once
// Paints a list row's title (TListBoxModel::kTitleRole) after its text, dimmer, in the room the row has left.

#include <QStyledItemDelegate>

class TTitleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
