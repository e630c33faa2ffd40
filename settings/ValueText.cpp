/*
 * Converts Booleans and integers to and from their stored texts. The parsers return nullopt for
 * text they reject, which leaves the choice of a default to the caller.
 */
#include "settings/ValueText.h"

#include "vocabulary/AsciiCase.h"

#include <limits>

QString BooleanToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    // Larger than any base, so the one test against base rejects foreign characters as well as
    // digits too high for it, such as 8 in octal.
    return std::numeric_limits<int>::max();
}

}   // namespace

std::optional<bool> TextToBoolean(const QString& text)
{
    if (SameTextIgnoringAsciiCase(text, u"true"))
        return true;
    if (SameTextIgnoringAsciiCase(text, u"false"))
        return false;
    return std::nullopt;
}

QString IntegerToText(int value)
{
    return QString::number(value);
}

std::optional<int> TextToInteger(const QString& text)
{
    qsizetype i = 0;
    // Past the end this gives NUL, which matches none of the characters tested below, so looking
    // ahead needs no bounds check.
    const auto at = [&](qsizetype index) { return index < text.size() ? text[index].unicode() : u'\0'; };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    const bool negative = at(i) == u'-';
    if (at(i) == u'-' || at(i) == u'+')
        ++i;

    int base = 10;
    // For "-$1F" the sign is already taken, "$" selects base 16, and the digits give 1 * 16 + 15 =
    // 31, returned as -31.
    if (at(i) == u'$' || at(i) == u'x' || at(i) == u'X') {
        base = 16;
        i += 1;
    } else if (at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    } else if (at(i) == u'%') {
        base = 2;
        i += 1;
    } else if (at(i) == u'&') {
        base = 8;
        i += 1;
    }
    // Without this an empty text, a lone sign or a bare "$" would read as 0.
    if (i >= text.size())
        return std::nullopt;

    // The magnitude may reach 2^31 for the most negative value; stop before it can overflow.
    const qint64 limit = negative ? qint64{1} << 31 : (qint64{1} << 31) - 1;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i].unicode());
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negated while still 64 bits wide, because 2147483648 does not fit an int but -2147483648
    // does.
    return static_cast<int>(negative ? -magnitude : magnitude);
}
