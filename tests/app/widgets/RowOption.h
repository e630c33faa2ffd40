#pragma once
// A list row as TTitleDelegate paints it: plain, on the alternate colour, or selected, in a colour group.

#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <array>

enum class TRowKind { Plain, Alternate, Selected };

constexpr std::array kRowKinds{TRowKind::Plain, TRowKind::Alternate, TRowKind::Selected};

inline const char* RowKindName(TRowKind kind)
{
    return kind == TRowKind::Plain ? "plain" : kind == TRowKind::Alternate ? "alternate" : "selected";
}

// Active is a row in the window that has the focus, Inactive one in another window.
inline QStyleOptionViewItem RowOption(const QPalette& palette, TRowKind kind,
                                      QPalette::ColorGroup group = QPalette::Active)
{
    QStyleOptionViewItem item;
    item.palette = palette;
    if (group != QPalette::Disabled)
        item.state |= QStyle::State_Enabled;
    if (group == QPalette::Active)
        item.state |= QStyle::State_Active;
    if (kind == TRowKind::Alternate)
        item.features |= QStyleOptionViewItem::Alternate;
    if (kind == TRowKind::Selected)
        item.state |= QStyle::State_Selected;
    return item;
}
