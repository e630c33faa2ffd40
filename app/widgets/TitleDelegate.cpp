#include "app/widgets/TitleDelegate.h"

#include "app/widgets/ListBoxModel.h"

#include <QApplication>
#include <QPainter>

namespace {

// How much of the text's own colour the title keeps: readable, but plainly second to the name.
constexpr double kTitleOpacity = 0.6;

QPalette::ColorGroup ColorGroupOf(const QStyleOptionViewItem& item)
{
    if (!(item.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}   // namespace

void TTitleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString title = index.data(TListBoxModel::kTitleRole).toString();
    if (title.isEmpty())
        return;

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // The room after the text as the style lays it out, with the margin the style keeps on each side of it.
    QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QFontMetrics metrics(item.font);
    room.adjust(margin + metrics.horizontalAdvance(item.text) + 2 * metrics.horizontalAdvance(u' '), 0, -margin, 0);
    if (room.width() <= 0)
        return;

    const bool selected = item.state & QStyle::State_Selected;
    QColor color = item.palette.color(ColorGroupOf(item), selected ? QPalette::HighlightedText : QPalette::Text);
    color.setAlphaF(kTitleOpacity);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(color);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title, Qt::ElideRight, room.width()));
    painter->restore();
}
