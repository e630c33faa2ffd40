#pragma once
// Quake's own character set as plain text: the upper half repeats the lower in another colour, and a few control
// codes are drawn as brackets and digits.

#include <QChar>

// The high bit is dropped, the bracket and digit glyphs become '[', ']' and '0' to '9', other control characters
// blanks.
inline QChar PlainQuakeCharacter(unsigned char quake)
{
    const unsigned char c = quake & 0x7F;
    if (c == 0x10)
        return u'[';
    if (c == 0x11)
        return u']';
    if (c >= 0x12 && c <= 0x1B)
        return QChar(u'0' + (c - 0x12));
    if (c < 0x20 || c == 0x7F)
        return u' ';
    return QChar(c);
}
