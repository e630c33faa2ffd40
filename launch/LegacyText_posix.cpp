/*
 * Decodes byte by byte, so the text has exactly as many characters as bytes.
 */
#include "launch/LegacyText.h"

#include "vocabulary/QuakeCharacters.h"

QString LegacyText(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = PlainQuakeCharacter(static_cast<unsigned char>(bytes[i]));
    return text;
}
