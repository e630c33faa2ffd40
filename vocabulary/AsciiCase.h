#pragma once
// Letter case as the launcher ignores it, in file names, list entries and settings values alike: the letters A to Z
// only; every other character, accented letters included, counts as it stands.

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <string_view>

// c lowered when it is one of A to Z, else c itself.
template <typename TChar>
constexpr TChar LowerAscii(TChar c)
{
    return c >= TChar('A') && c <= TChar('Z') ? TChar(c + ('a' - 'A')) : c;
}

// c raised when it is one of a to z, else c itself.
template <typename TChar>
constexpr TChar UpperAscii(TChar c)
{
    return c >= TChar('a') && c <= TChar('z') ? TChar(c - ('a' - 'A')) : c;
}

// The text with A to Z lowered.
inline QString LowerAsciiLetters(QStringView text)
{
    QString lowered(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lowered.data());
    for (QChar c : text)
        *out++ = LowerAscii(c.unicode());
    return lowered;
}

// Equal lengths and equal characters once A to Z are lowered. Inline: the catalogue asks it for every map found.
inline bool SameTextIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i].unicode()) != LowerAscii(b[i].unicode()))
            return false;
    }
    return true;
}

// The order of two names as bytes with a to z raised: negative, zero or positive. Raising rather than lowering
// orders names as Windows file systems list them ("_x" after "a").
inline int CompareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            UpperAscii(static_cast<unsigned char>(a[i])) - UpperAscii(static_cast<unsigned char>(b[i]));
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The same order for texts.
inline int CompareIgnoringAsciiCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int difference = UpperAscii(a[i].unicode()) - UpperAscii(b[i].unicode());
        if (difference != 0)
            return difference;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
