#pragma once
// Engine output that is not UTF-8, as the platform's engines mean it.

#include <QByteArrayView>
#include <QString>

// Bytes that are not UTF-8, decoded: in the ANSI code page on Windows, where a console engine writes its own text
// that way; elsewhere in Quake's own character set, whose upper half repeats the lower in another colour.
QString LegacyText(QByteArrayView bytes);
