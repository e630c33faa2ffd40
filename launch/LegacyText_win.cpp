/*
 * Decodes all the bytes in one call to AnsiCodePageText.
 */
#include "launch/LegacyText.h"

#include "vocabulary/AnsiCodePage_win.h"

QString LegacyText(QByteArrayView bytes)
{
    return AnsiCodePageText(bytes);
}
