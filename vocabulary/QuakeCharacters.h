#pragma once
// Quake's own character set as plain text: the upper half repeats the lower in another colour, and a few control
// codes are drawn as brackets and digits.

#include <QChar>

#include <array>

// Every byte's plain character: the high bit is dropped, the bracket and digit glyphs become '[', ']' and '0' to
// '9', other control characters blanks. A table, as map titles and save comments are read by the thousand.
inline constexpr std::array<char16_t, 256> kPlainQuakeCharacters = [] {
    std::array<char16_t, 256> plain{};
    for (std::size_t quake = 0; quake < plain.size(); ++quake) {
        const char16_t c = char16_t(quake & 0x7F);
        if (c == 0x10)
            plain[quake] = u'[';
        else if (c == 0x11)
            plain[quake] = u']';
        else if (c >= 0x12 && c <= 0x1B)
            plain[quake] = char16_t(u'0' + (c - 0x12));
        else if (c < 0x20 || c == 0x7F)
            plain[quake] = u' ';
        else
            plain[quake] = c;
    }
    return plain;
}();

inline QChar PlainQuakeCharacter(unsigned char quake)
{
    return QChar(kPlainQuakeCharacters[quake]);
}
