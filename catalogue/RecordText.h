#pragma once
// The plain values inside catalogue records: checksums in hex and release dates, read strictly.

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QStringView>

#include <optional>

// text as lowercase hex when it is exactly `digits` hex digits of either case; nothing otherwise.
std::optional<QByteArray> LowerHex(QStringView text, qsizetype digits);
std::optional<QByteArray> LowerHex(QByteArrayView text, qsizetype digits);
// "YYYY-MM-DD", a real day; an invalid date otherwise.
QDate IsoDate(QStringView text);
// "dd.mm.yy" or "dd.mm.yyyy" (day and month of one or two digits), a real day; an invalid date otherwise. Two-digit
// years from 96 on are of the 1900s (the catalogue began in 1996), the others of the 2000s.
QDate DottedDate(QStringView text);
// text as a count when it is nothing but decimal digits and at most `largest`; nothing otherwise.
std::optional<qint64> DecimalCount(QStringView text, qint64 largest);
