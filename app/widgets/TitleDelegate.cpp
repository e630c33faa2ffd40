#include "app/widgets/TitleDelegate.h"

#include "app/widgets/ListBoxModel.h"
#include "app/widgets/TextContrast.h"

#include <QApplication>
#include <QPainter>

namespace {

// How far the title's colour moves from the text's towards the background: plainly second to the name, where the
// contrast allows.
constexpr double kTitleDimming = 0.4;

QPalette::ColorGroup ColorGroupOf(const QStyleOptionViewItem& item)
{
    if (!(item.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}   // namespace

TRowColors RowColors(const QStyleOptionViewItem& item, const QStyle* style)
{
    const QPalette& palette = item.palette;
    const QPalette::ColorGroup group = ColorGroupOf(item);
    const bool enabled = group != QPalette::Disabled;
    if (!(item.state & QStyle::State_Selected)) {
        const bool alternate = item.features & QStyleOptionViewItem::Alternate;
        return {palette.color(group, QPalette::Text),
                palette.color(group, alternate ? QPalette::AlternateBase : QPalette::Base), enabled};
    }
    // Windows' own style paints a selected row pale, with the ordinary text colour on it.
    if (style && style->inherits("QWindowsVistaStyle"))
        return {palette.color(QPalette::Active, QPalette::Text), palette.base().color().darker(108), enabled};
    return {palette.color(group, QPalette::HighlightedText), palette.color(group, QPalette::Highlight), enabled};
}

QColor TitleColor(const TRowColors& row)
{
    if (!row.Enabled || ContrastRatio(row.Text, row.Background) >= kReadableContrast)
        return DimmedText(row.Text, row.Background, kTitleDimming);
    // Black or white, whichever the background leaves more contrast (at least 4.58:1 on any background), moved
    // towards the background as far as it stays readable: the least prominent colour that can be read there.
    const QColor far = ContrastRatio(Qt::black, row.Background) >= ContrastRatio(Qt::white, row.Background)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    return DimmedText(far, row.Background, 1.0);
}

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

    painter->save();
    painter->setFont(item.font);
    painter->setPen(TitleColor(RowColors(item, style)));
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title, Qt::ElideRight, room.width()));
    painter->restore();
}
