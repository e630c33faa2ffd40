#pragma once
// Contrast between text and its background as readers need it: the ratio of their relative luminances (1:1 to
// 21:1), of which ordinary text needs at least 4.5:1.

#include <QColor>

constexpr double kReadableContrast = 4.5;

// (lighter + 0.05) / (darker + 0.05), from the colours' relative luminance in sRGB.
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour moved towards the background, by at most `share` of the way, as far as the contrast stays at
// least `minimum`; the text colour itself where even that cannot be had.
QColor DimmedText(const QColor& text, const QColor& background, double share, double minimum = kReadableContrast);
