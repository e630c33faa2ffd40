#pragma once
// A number of bytes as people read it, in the player's language: "25.2 MB", "25,2 Mo", "297 Bytes".

#include <QLocale>
#include <QString>

// Decimal units (1 kB = 1000 bytes), one decimal place; empty for a negative (unknown) size.
inline QString DataSizeText(qint64 bytes)
{
    if (bytes < 0)
        return {};
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}
