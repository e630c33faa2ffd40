// A map's title beside its name: dimmer than the name, and readable on the row, selected or not.

#include "WidgetTest.h"

#include "app/widgets/TextContrast.h"
#include "app/widgets/TitleDelegate.h"

#include <QApplication>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <vector>

namespace {

using MapTitleColor = TWidgetTest;

TEST_F(MapTitleColor, ContrastIsTheRatioOfRelativeLuminances)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0, 1e-9);
}

// Palettes of the kinds players meet: the style's own, a dark one, and pale highlights under white highlighted
// text, as some styles draw a selected row.
std::vector<QPalette> Palettes()
{
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QPalette paleHighlight;
    paleHighlight.setColor(QPalette::Highlight, QColor(0xcc, 0xe8, 0xff));
    paleHighlight.setColor(QPalette::HighlightedText, Qt::black);
    return {QApplication::palette(), dark, paleHighlight};
}

TEST_F(MapTitleColor, TheTitleIsDimmerThanItsRowsTextAndStillReadable)
{
    QListView view;   // the style the rows are painted in
    for (const QPalette& palette : Palettes()) {
        for (const bool selected : {false, true}) {
            QStyleOptionViewItem item;
            item.palette = palette;
            item.widget = &view;
            item.state = QStyle::State_Enabled | QStyle::State_Active;
            if (selected)
                item.state |= QStyle::State_Selected;
            const TRowColors row = RowColors(item, view.style());
            const QColor title = TitleColor(row);
            SCOPED_TRACE(
                (row.Text.name() + " on " + row.Background.name() + (selected ? ", selected" : "")).toStdString());
            const double text = ContrastRatio(row.Text, row.Background);
            if (text >= kReadableContrast + 0.5) {
                EXPECT_GE(ContrastRatio(title, row.Background), kReadableContrast);
                EXPECT_LT(ContrastRatio(title, row.Background), text);
            } else {
                // A palette whose own text is barely readable gets no dimmer title.
                EXPECT_GE(ContrastRatio(title, row.Background), std::min(text, kReadableContrast));
            }
        }
    }
}

TEST_F(MapTitleColor, ARowsTextIsTheOneItsStylePaints)
{
    QListView view;
    QStyleOptionViewItem item;
    item.palette = Palettes()[2];
    item.widget = &view;
    item.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    const TRowColors row = RowColors(item, view.style());
    // Windows' own style paints the selection pale and keeps the ordinary text colour; the others use the palette's
    // highlight colours.
    if (view.style()->inherits("QWindowsVistaStyle"))
        EXPECT_EQ(row.Text, item.palette.color(QPalette::Active, QPalette::Text));
    else
        EXPECT_EQ(row.Background, item.palette.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(MapTitleColor, TextThatIsAlreadyFaintIsNotDimmedFurther)
{
    const QColor faint(0x99, 0x99, 0x99);
    EXPECT_EQ(DimmedText(faint, Qt::white, 0.4), faint);
    const QColor dimmed = DimmedText(Qt::black, Qt::white, 0.4);
    EXPECT_NE(dimmed, QColor(Qt::black));
    EXPECT_GE(ContrastRatio(dimmed, Qt::white), kReadableContrast);
}

}   // namespace
