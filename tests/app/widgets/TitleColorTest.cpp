// A map's title beside its name: dimmer than the name, and readable on the row, selected or not.

#include "RowOption.h"
#include "WidgetTest.h"

#include "app/widgets/TextContrast.h"
#include "app/widgets/TitleDelegate.h"

#include <QApplication>
#include <QListView>
#include <QStyle>

#include <string>
#include <vector>

namespace {

using MapTitleColor = TWidgetTest;

// The ratio is (lighter + 0.05) / (darker + 0.05), so the order of the two colours does not
// matter.
TEST_F(MapTitleColor, ContrastIsTheRatioOfRelativeLuminances)
{
    // White has luminance 1 and black 0: 1.05 / 0.05 = 21, the largest ratio there is.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    // A mid grey pins the gamma step, which black and white cannot show: 0x77 has a luminance of
    // about 0.184, and 1.05 / 0.234 gives 4.48.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0, 1e-9);
}

// Palettes of the kinds players meet: the style's own, a dark one, and pale highlights under white highlighted
// text, as some styles draw a selected row.
std::vector<QPalette> Palettes()
{
    QPalette dark;
    // Without a colour group setColor sets the role for all groups, so these hold for active,
    // inactive and disabled rows alike.
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QPalette paleHighlight;
    paleHighlight.setColor(QPalette::Highlight, QColor(0xcc, 0xe8, 0xff));
    paleHighlight.setColor(QPalette::HighlightedText, Qt::black);
    // ARowsColoursAreTheOnesItsStylePaints takes the pale highlight as entry 2, so the order
    // matters.
    return {QApplication::palette(), dark, paleHighlight};
}

TEST_F(MapTitleColor, TheTitleIsReadableOnEveryRowAndDimmerWhereTheTextLeavesRoom)
{
    QListView view;   // the style the rows are painted in
    for (const QPalette& palette : Palettes()) {
        for (const TRowKind kind : kRowKinds) {
            const TRowColors row = RowColors(RowOption(palette, kind), view.style());
            const QColor title = TitleColor(row);
            SCOPED_TRACE((row.Text.name() + " on " + row.Background.name() + ", " + RowKindName(kind)).toStdString());
            const double text = ContrastRatio(row.Text, row.Background);
            const double titleContrast = ContrastRatio(title, row.Background);
            EXPECT_GE(titleContrast, kReadableContrast);
            // Text less than 0.5 above the limit has hardly any room to dim, so there only
            // readability is asked. Black on white, at 21, must give a title below 21.
            if (text >= kReadableContrast + 0.5) {
                EXPECT_LT(titleContrast, text);
            } else if (text < kReadableContrast) {
                // White on a mid-blue selection: readable, and no bolder than that takes.
                EXPECT_LT(titleContrast, kReadableContrast + 0.1);
            }
        }
    }
}

TEST_F(MapTitleColor, ARowsColoursAreTheOnesItsStylePaints)
{
    QListView view;
    const QPalette palette = Palettes()[2];
    const struct {
        TRowKind Kind;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Text, Background;
    } rows[]{{TRowKind::Plain, QPalette::Active, QPalette::Text, QPalette::Base},
             {TRowKind::Alternate, QPalette::Inactive, QPalette::Text, QPalette::AlternateBase},
             {TRowKind::Plain, QPalette::Disabled, QPalette::Text, QPalette::Base},
             {TRowKind::Selected, QPalette::Active, QPalette::HighlightedText, QPalette::Highlight}};
    for (const auto& expected : rows) {
        SCOPED_TRACE(std::string(RowKindName(expected.Kind)) + ", group " + std::to_string(expected.Group));
        const TRowColors row = RowColors(RowOption(palette, expected.Kind, expected.Group), view.style());
        // RowOption leaves State_Enabled out for the Disabled group alone, and RowColors must
        // carry that on to TitleColor.
        EXPECT_EQ(row.Enabled, expected.Group != QPalette::Disabled);
        // Windows' own style paints the selection pale and keeps the ordinary text colour.
        if (expected.Kind == TRowKind::Selected && view.style()->inherits("QWindowsVistaStyle")) {
            // The background is not compared here, as this style does not take it from the
            // palette's Highlight.
            EXPECT_EQ(row.Text, palette.color(QPalette::Active, QPalette::Text));
            continue;
        }
        EXPECT_EQ(row.Text, palette.color(expected.Group, expected.Text));
        EXPECT_EQ(row.Background, palette.color(expected.Group, expected.Background));
    }
}

TEST_F(MapTitleColor, ADisabledRowsTitleStaysAsFaintAsItsText)
{
    // This pair has a contrast of only about 1.6, so any lift towards readability would change the
    // colour visibly.
    const QColor faint(0xbe, 0xbe, 0xbe), background(0xef, 0xef, 0xef);
    // The third member is Enabled: when false the text colour comes back exactly, while the same
    // pair marked enabled must be made readable.
    EXPECT_EQ(TitleColor({faint, background, false}), faint);
    EXPECT_GE(ContrastRatio(TitleColor({faint, background, true}), background), kReadableContrast);
}

TEST_F(MapTitleColor, TextThatIsAlreadyFaintIsNotDimmedFurther)
{
    // On white this grey has a contrast of about 2.8. DimmedText returns it untouched: it neither
    // dims such text nor raises it, which is left to TitleColor.
    const QColor faint(0x99, 0x99, 0x99);
    EXPECT_EQ(DimmedText(faint, Qt::white, 0.4), faint);
    const QColor dimmed = DimmedText(Qt::black, Qt::white, 0.4);
    EXPECT_NE(dimmed, QColor(Qt::black));
    EXPECT_GE(ContrastRatio(dimmed, Qt::white), kReadableContrast);
}

}   // namespace
