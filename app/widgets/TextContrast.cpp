/*
 * Compares colours by the luminance of their linear light and uses that ratio to decide how far
 * text may fade into its background. The fading tries the full share first, then checks the
 * undimmed text, and searches between the two only when the first fails and the second passes.
 */
#include "app/widgets/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    const auto mix = [share](float x, float y) { return float(x + (y - x) * share); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

}   // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    // Taking the larger and the smaller makes the arguments interchangeable: black against white
    // gives 1.05 / 0.05 = 21, two equal colours give 1.
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DimmedText(const QColor& text, const QColor& background, double share, double minimum)
{
    if (ContrastRatio(Mixed(text, background, share), background) >= minimum)
        return Mixed(text, background, share);
    if (ContrastRatio(text, background) < minimum)
        return text;
    // The contrast falls as the colour nears the background: halve the interval where it crosses the minimum.
    double readable = 0, unreadable = share;
    // readable holds a share that met the minimum, unreadable one that failed it; 20 halvings
    // leave them less than a millionth of share apart.
    for (int step = 0; step < 20; ++step) {
        const double middle = (readable + unreadable) / 2;
        (ContrastRatio(Mixed(text, background, middle), background) >= minimum ? readable : unreadable) = middle;
    }
    return Mixed(text, background, readable);
}
