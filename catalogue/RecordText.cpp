/*
 * Reads checksums, counts and dates from record text, giving nothing or an invalid date for
 * anything malformed. Both LowerHex overloads share one template, and differ only in how CodeAt
 * fetches a character. The two date readers cut the text into parts, let DecimalCount bound each
 * and leave the calendar itself to QDate.
 */
#include "catalogue/RecordText.h"

#include <array>

namespace {

// The value of each byte as a hex digit, -1 for others: a table, as checksums of random digits defeat branch
// prediction.
constexpr std::array<signed char, 256> HexDigitValues = [] {
    std::array<signed char, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[c] = static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                             : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                    : -1);
    return values;
}();

int HexDigitValue(char32_t c)
{
    // UTF-16 text can hold codes past the table's 256 entries, so the range is tested first.
    return c < 256 ? HexDigitValues[c] : -1;
}

char32_t CodeAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char32_t CodeAt(QByteArrayView text, qsizetype i)
{
    // Keeps bytes from 0x80 up within 128 to 255 where char is signed.
    return static_cast<unsigned char>(text[i]);
}

template <typename TText>
std::optional<QByteArray> LowerHexOf(TText text, qsizetype digits)
{
    if (text.size() != digits)
        return std::nullopt;
    static constexpr char Digits[] = "0123456789abcdef";
    // May start uninitialized: the loop writes every byte or the array is dropped.
    QByteArray hex(digits, Qt::Uninitialized);
    char* const out = hex.data();
    for (qsizetype i = 0; i < digits; ++i) {
        const int value = HexDigitValue(CodeAt(text, i));
        if (value < 0)
            return std::nullopt;
        out[i] = Digits[value];
    }
    return hex;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}   // namespace

std::optional<QByteArray> LowerHex(QStringView text, qsizetype digits)
{
    return LowerHexOf(text, digits);
}

std::optional<QByteArray> LowerHex(QByteArrayView text, qsizetype digits)
{
    return LowerHexOf(text, digits);
}

std::optional<qint64> DecimalCount(QStringView text, qint64 largest)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 count = 0;
    for (QChar c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        count = count * 10 + (c.unicode() - u'0');
        // Checked after each digit, so count never exceeds largest before the next multiplication;
        // largest * 10 + 9 must fit in qint64.
        if (count > largest)
            return std::nullopt;
    }
    return count;
}

QDate IsoDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return QDate();
    const std::optional<qint64> year = DecimalCount(text.mid(0, 4), 9999);
    const std::optional<qint64> month = DecimalCount(text.mid(5, 2), 12);
    const std::optional<qint64> day = DecimalCount(text.mid(8, 2), 31);
    if (!year || !month || !day)
        return QDate();
    // Month 00 or 30 February passes the bounds above, and QDate makes it invalid.
    return QDate(int(*year), int(*month), int(*day));
}

QDate DottedDate(QStringView text)
{
    const qsizetype firstDot = text.indexOf(u'.');
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(u'.', firstDot + 1);
    if (secondDot < 0)
        return QDate();
    const QStringView dayText = text.left(firstDot);
    const QStringView monthText = text.mid(firstDot + 1, secondDot - firstDot - 1);
    // A third dot falls into the year and fails there, by length or as no digit.
    const QStringView yearText = text.mid(secondDot + 1);
    if (dayText.size() > 2 || monthText.size() > 2 || (yearText.size() != 2 && yearText.size() != 4))
        return QDate();
    const std::optional<qint64> day = DecimalCount(dayText, 31);
    const std::optional<qint64> month = DecimalCount(monthText, 12);
    std::optional<qint64> year = DecimalCount(yearText, 9999);
    if (!day || !month || !year)
        return QDate();
    // Goes by length, not value: "96" becomes 1996 and "95" 2095, while "0096" stays 96.
    if (yearText.size() == 2)
        *year += *year >= 96 ? 1900 : 2000;
    return QDate(int(*year), int(*month), int(*day));
}
