#include "launch/LegacyText.h"

namespace {

// Quake's character as plain text: the high bit is dropped, the bracket and digit glyphs become '[', ']' and '0' to
// '9', other control characters blanks: the rule the map titles are read by.
QChar QuakeCharacter(unsigned char quake)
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

}   // namespace

QString LegacyText(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QuakeCharacter(static_cast<unsigned char>(bytes[i]));
    return text;
}
