// Which scheme Windows' setting asks for, the dark palette Ostryx then uses (complete and readable), and the map
// titles Ostryx computes, readable in both schemes.

#include "tests/app/widgets/RowOption.h"
#include "tests/app/widgets/WidgetTest.h"

#include "app/ColourScheme.h"
#include "app/DarkPalette.h"
#include "app/widgets/TextContrast.h"
#include "app/widgets/TitleDelegate.h"

#include <QApplication>
#include <QMetaEnum>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <string>

namespace {

// Checks the choice of scheme as a plain function of a stored value, then judges palettes by
// measured contrast instead of fixed colours. Colours are looked up by group and role, a role's
// text colour with alpha is blended onto its background first, and the ratio is held against
// kReadableContrast or limits of the test's own. The palette tests run on the TWidgetTest fixture;
// the choice of scheme needs none.
TEST(ColourSchemeChoice, OnlyADwordZeroMakesTheAppsDark)
{
    using TStored = TLightThemeValue::TStored;
    // The two cases without a number leave it out, so the stored kind alone has to decide. The
    // number 2 still means light, so the rule is a test for zero, not for one.
    const struct {
        const char* Case;
        TLightThemeValue Value;
        TColourScheme Scheme;
    } cases[]{{"absent", {TStored::Absent}, TColourScheme::Light},
              {"0", {TStored::Dword, 0}, TColourScheme::Dark},
              {"1", {TStored::Dword, 1}, TColourScheme::Light},
              {"another number", {TStored::Dword, 2}, TColourScheme::Light},
              {"a text, or any other type", {TStored::OtherType}, TColourScheme::Light}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemeOfLightThemeValue(c.Value), c.Scheme) << c.Case;
}

// A role the widgets start to use has to be added here as well, or a gap in the dark palette
// passes unnoticed.
constexpr QPalette::ColorRole kWidgetRoles[]{
    QPalette::Window, QPalette::WindowText,  QPalette::Base,        QPalette::AlternateBase, QPalette::Text,
    QPalette::Button, QPalette::ButtonText,  QPalette::BrightText,  QPalette::Highlight,     QPalette::HighlightedText,
    QPalette::Link,   QPalette::LinkVisited, QPalette::ToolTipBase, QPalette::ToolTipText,   QPalette::PlaceholderText,
    QPalette::Light,  QPalette::Midlight,    QPalette::Mid,         QPalette::Dark,          QPalette::Shadow};

// Disabled is left out because its text is meant to be fainter; a test below holds it to limits of
// its own.
constexpr QPalette::ColorGroup kEnabledGroups[]{QPalette::Active, QPalette::Inactive};

std::string NameOf(QPalette::ColorRole role)
{
    return QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role);
}

// The colour text shows once drawn on an opaque background, for text colours with an alpha.
QColor Over(const QColor& text, const QColor& background)
{
    const QColor a = text.toRgb(), b = background.toRgb();
    // Black at alpha 0.5 on white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel; at alpha 1 the
    // text colour comes out unchanged. The background's own alpha plays no part.
    const auto blend = [alpha = a.alphaF()](float x, float y) { return x * alpha + y * (1 - alpha); };
    return QColor::fromRgbF(blend(a.redF(), b.redF()), blend(a.greenF(), b.greenF()), blend(a.blueF(), b.blueF()));
}

double Contrast(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole text,
                QPalette::ColorRole background)
{
    const QColor behind = palette.color(group, background);
    return ContrastRatio(Over(palette.color(group, text), behind), behind);
}

using ColourSchemes = TWidgetTest;

// A role left out would come from the light palette beneath, white fields in a dark window.
TEST_F(ColourSchemes, TheDarkPaletteSetsEveryRoleTheWidgetsUseInEveryGroup)
{
    const QPalette palette = DarkPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : kWidgetRoles)
            EXPECT_TRUE(palette.isBrushSet(group, role)) << NameOf(role) << " in group " << group;
}

TEST_F(ColourSchemes, EveryEnabledTextOfTheDarkPaletteIsReadableOnItsBackground)
{
    const struct {
        QPalette::ColorRole Text, Background;
    } pairs[]{{QPalette::WindowText, QPalette::Window},         {QPalette::Text, QPalette::Base},
              {QPalette::Text, QPalette::AlternateBase},        {QPalette::ButtonText, QPalette::Button},
              {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
              {QPalette::PlaceholderText, QPalette::Base},      {QPalette::Link, QPalette::Base},
              {QPalette::LinkVisited, QPalette::Base}};
    const QPalette palette = DarkPalette();
    for (const QPalette::ColorGroup group : kEnabledGroups)
        for (const auto& pair : pairs)
            EXPECT_GE(Contrast(palette, group, pair.Text, pair.Background), kReadableContrast)
                << NameOf(pair.Text) << " on " << NameOf(pair.Background) << " in group " << group;
}

TEST_F(ColourSchemes, DisabledTextOfTheDarkPaletteIsFainterThanEnabledTextYetVisible)
{
    // 3:1 is what readers need to make out a control; 2:1 between the two text colours tells them apart at a glance.
    constexpr double kVisible = 3.0, kDistinct = 2.0;
    const struct {
        QPalette::ColorRole Text, Background;
    } pairs[]{{QPalette::WindowText, QPalette::Window},
              {QPalette::Text, QPalette::Base},
              {QPalette::ButtonText, QPalette::Button},
              {QPalette::HighlightedText, QPalette::Highlight}};
    const QPalette palette = DarkPalette();
    for (const auto& pair : pairs) {
        SCOPED_TRACE(NameOf(pair.Text) + " on " + NameOf(pair.Background));
        const double disabled = Contrast(palette, QPalette::Disabled, pair.Text, pair.Background);
        EXPECT_GE(disabled, kVisible);
        // With the usual contrast formula, ratios on one shared darker background divide: disabled
        // text at 4:1 and active text at 12:1 are 3:1 apart, which also passes kDistinct.
        EXPECT_LT(disabled, Contrast(palette, QPalette::Active, pair.Text, pair.Background));
        EXPECT_GE(
            ContrastRatio(palette.color(QPalette::Disabled, pair.Text), palette.color(QPalette::Active, pair.Text)),
            kDistinct);
    }
}

// The titles are the colours Ostryx computes itself, so they are held to 4.5:1 in the light scheme too, whose
// palette is the platform's, left as it is (Fusion's own white on its mid-blue selection is 3.7:1).
TEST_F(ColourSchemes, MapTitlesAreReadableAndDimmerThanTheNameInBoth)
{
    // The caller owns a style from the factory, and schemes keeps a bare pointer to it, so it has
    // to outlive the loop.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        const char* Name;
        QPalette Palette;
        const QStyle* Style;
    } schemes[]{{"light", QApplication::palette(), QApplication::style()}, {"dark", DarkPalette(), fusion.get()}};
    for (const auto& scheme : schemes) {
        for (const QPalette::ColorGroup group : kEnabledGroups) {
            for (const TRowKind kind : kRowKinds) {
                SCOPED_TRACE(std::string(scheme.Name) + ", " + RowKindName(kind) + " row in group " +
                             std::to_string(group));
                const TRowColors row = RowColors(RowOption(scheme.Palette, kind, group), scheme.Style);
                const double name = ContrastRatio(row.Text, row.Background);
                // Name and title are measured on the same row background, because the title's
                // colour is derived from the row's colours.
                const double title = ContrastRatio(TitleColor(row), row.Background);
                EXPECT_GE(title, kReadableContrast);
                // A title can be both readable and dimmer only if the name leaves room above the
                // limit, here from 4.5 + 0.5 = 5:1 on. A name at 3.7:1 needs a title stronger than
                // itself, so the comparison is dropped there.
                if (name >= kReadableContrast + 0.5) {
                    EXPECT_LT(title, name);
                }
            }
        }
    }
}

}   // namespace
