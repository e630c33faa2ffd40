/*
 * Walks the JSON text once with one pointer, FAt, checking the grammar on the way and handing out
 * views of the text instead of building a tree. A caller asks Next() for the kind of the coming
 * value, calls the matching read method, and ends with Finish(). The first fault is kept in FError
 * and FAt jumps to FEnd, so reading stops there. ReadString checks a string, while TJsonString
 * decodes it on demand from the caller's bytes, which must therefore outlive it.
 */
#include "catalogue/JsonReader.h"

#include <QCoreApplication>

#include <array>

namespace {

// Bytes a string holds as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> PlainStringBytes = [] {
    std::array<bool, 256> plain{};
    // Control characters and bytes from 0x80 up stay false, which sends ReadString to its closer
    // checks.
    for (int c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of the four hex digits at `at`; nothing when they are not four hex digits.
std::optional<char16_t> HexUnit(const char* at, const char* end)
{
    if (end - at < 4)
        return std::nullopt;
    // The first digit weighs most: "00e9" gives 0, 0, 14 and then 14 * 16 + 9 = 233. Four digits
    // reach 0xFFFF at most, so the cast loses nothing.
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigitValue(at[i]);
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + digit;
    }
    return char16_t(unit);
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the UTF-8 sequence at `at` when it encodes one character in its shortest form and is no
// surrogate; 0 otherwise.
int Utf8SequenceLength(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = at[0];
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;   // the range of the second byte
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong forms;
    // none of them matches a range here, so they give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;   // else overlong
        else if (lead == 0xED)
            high = 0x9F;   // else a surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;   // else overlong
        else if (lead == 0xF4)
            high = 0x8F;   // else beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so at[1] is not read past the end. For E2 82 AC the length is 3,
    // 82 lies within 80 to BF, and the loop checks AC.
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF)
            return 0;
    }
    return length;
}

QChar EscapedCharacter(char escape)
{
    switch (escape) {
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    default:
        return QLatin1Char(escape);   // '"', '\\' or '/'
    }
}

}   // namespace

QString TJsonString::Text() const
{
    if (!Escaped)
        return QString::fromUtf8(Raw);
    // The reader has checked the escapes: each is whole.
    QString text;
    text.reserve(Raw.size());
    const char* at = Raw.data();
    const char* const end = at + Raw.size();
    while (at < end) {
        const char* run = at;
        while (at < end && *at != '\\')
            ++at;
        // A backslash byte never occurs inside a UTF-8 sequence, so ending a run there cuts no
        // character in two.
        text += QString::fromUtf8(run, at - run);
        if (at == end)
            break;
        const char escape = at[1];
        at += 2;
        if (escape == 'u') {
            text += QChar(*HexUnit(at, end));
            at += 4;
        } else {
            text += EscapedCharacter(escape);
        }
    }
    return text;
}

QByteArrayView TJsonString::Utf8(QByteArray& buffer) const
{
    // The result points either into the document or into buffer, so buffer must outlive it and
    // stay unchanged meanwhile.
    if (!Escaped)
        return Raw;
    buffer = Text().toUtf8();
    return buffer;
}

TJsonReader::TJsonReader(QByteArrayView json, int maxNesting)
    : FBegin(json.data()), FEnd(json.data() + json.size()), FAt(json.data()), FMaxNesting(maxNesting)
{
    // FBegin stays in front of the mark, so the byte positions in errors count it.
    if (json.startsWith("\xEF\xBB\xBF"))
        FAt += 3;
}

bool TJsonReader::Fail(const char* what)
{
    // Later faults do not replace the first. The position is taken before FAt moves to the end,
    // and the constant false lets callers return this call directly.
    if (FError.isEmpty())
        FError = QCoreApplication::translate("Catalogue", "The JSON catalogue cannot be read: %1 at byte %2.")
                     .arg(QCoreApplication::translate("Catalogue", what), QString::number(FAt - FBegin));
    FAt = FEnd;
    return false;
}

void TJsonReader::SkipBlanks()
{
    while (FAt < FEnd && IsBlank(*FAt))
        ++FAt;
}

TJsonReader::TKind TJsonReader::Next()
{
    SkipBlanks();
    if (Failed())
        return TKind::Fault;
    if (FAt == FEnd) {
        Fail(QT_TRANSLATE_NOOP("Catalogue", "the document ends too early"));
        return TKind::Fault;
    }
    // Only the first byte is looked at and nothing is consumed: 't' answers True, and ReadLiteral
    // finds out whether "true" really stands there.
    switch (*FAt) {
    case '"':
        return TKind::String;
    case '{':
        return TKind::Object;
    case '[':
        return TKind::Array;
    case 't':
        return TKind::True;
    case 'f':
        return TKind::False;
    case 'n':
        return TKind::Null;
    default:
        if (*FAt == '-' || IsDigit(*FAt))
            return TKind::Number;
        Fail(QT_TRANSLATE_NOOP("Catalogue", "a value is expected"));
        return TKind::Fault;
    }
}

bool TJsonReader::Enter(char opening)
{
    SkipBlanks();
    if (FAt == FEnd || *FAt != opening)
        return Fail(opening == '{' ? QT_TRANSLATE_NOOP("Catalogue", "an object is expected")
                                   : QT_TRANSLATE_NOOP("Catalogue", "an array is expected"));
    // With a limit of 32, the 33rd level fails. SkipValue calls itself for nested values, so the
    // limit also bounds its recursion. The message is set here rather than by Fail, since it names
    // the limit and not a byte.
    if (++FNesting > FMaxNesting) {
        if (FError.isEmpty())
            FError = QCoreApplication::translate("Catalogue", "The catalogue is nested deeper than %1 levels.")
                         .arg(FMaxNesting);
        FAt = FEnd;
        return false;
    }
    ++FAt;
    return true;
}

bool TJsonReader::ReadEscape()
{
    // FAt is past the backslash.
    if (FAt == FEnd)
        return Fail(QT_TRANSLATE_NOOP("Catalogue", "a string is not closed"));
    switch (*FAt++) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        return true;
    case 'u': {
        const std::optional<char16_t> unit = HexUnit(FAt, FEnd);
        if (!unit)
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a \\u escape lacks its four hex digits"));
        FAt += 4;
        // A low half is consumed together with its high half below, so one met first stands alone.
        if (IsLowSurrogate(*unit))
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a \\u escape is half of a character"));
        if (!IsHighSurrogate(*unit))
            return true;
        const std::optional<char16_t> low =
            FEnd - FAt >= 2 && FAt[0] == '\\' && FAt[1] == 'u' ? HexUnit(FAt + 2, FEnd) : std::nullopt;
        if (!low || !IsLowSurrogate(*low))
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a \\u escape is half of a character"));
        // The backslash, the 'u' and four digits.
        FAt += 6;
        return true;
    }
    default:
        // Back onto the offending character, so that the error names its byte.
        --FAt;
        return Fail(QT_TRANSLATE_NOOP("Catalogue", "a backslash begins no escape"));
    }
}

bool TJsonReader::ReadString(TJsonString& string)
{
    SkipBlanks();
    if (FAt == FEnd || *FAt != '"')
        return Fail(QT_TRANSLATE_NOOP("Catalogue", "a string is expected"));
    const char* const start = ++FAt;
    bool escaped = false;
    for (;;) {
        while (FAt < FEnd && PlainStringBytes[static_cast<unsigned char>(*FAt)])
            ++FAt;
        if (FAt == FEnd)
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a string is not closed"));
        const auto byte = static_cast<unsigned char>(*FAt);
        if (byte == '"') {
            // The view leaves out both quotes and keeps escapes undecoded; the flag tells Text()
            // whether there is anything to decode.
            string = TJsonString{QByteArrayView(start, FAt - start), escaped};
            ++FAt;
            return true;
        }
        if (byte == '\\') {
            escaped = true;
            ++FAt;
            if (!ReadEscape())
                return false;
        } else if (byte < 0x20) {
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a string holds a control character"));
        } else {
            // Such a byte is 0x80 or above; whole sequences are stepped over, so the loop goes on
            // at the start of a character.
            const int length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(FAt),
                                                  reinterpret_cast<const unsigned char*>(FEnd));
            if (length == 0)
                return Fail(QT_TRANSLATE_NOOP("Catalogue", "a string is not UTF-8"));
            FAt += length;
        }
    }
}

bool TJsonReader::ReadNumber(std::optional<qint64>* wholeCount)
{
    SkipBlanks();
    const auto skipDigits = [this] {
        const char* const first = FAt;
        while (FAt < FEnd && IsDigit(*FAt))
            ++FAt;
        return FAt > first;
    };
    const bool negative = FAt < FEnd && *FAt == '-';
    if (negative)
        ++FAt;
    const char* const digits = FAt;
    // A leading 0 stands alone: of "012" only the 0 is taken, and "12" is left unread.
    if (FAt < FEnd && *FAt == '0')
        ++FAt;
    else if (!skipDigits())
        return Fail(QT_TRANSLATE_NOOP("Catalogue", "a number lacks its digits"));
    const char* const digitsEnd = FAt;
    bool whole = !negative;
    if (FAt < FEnd && *FAt == '.') {
        ++FAt;
        if (!skipDigits())
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a number lacks the digits of its fraction"));
        whole = false;
    }
    if (FAt < FEnd && (*FAt == 'e' || *FAt == 'E')) {
        ++FAt;
        if (FAt < FEnd && (*FAt == '+' || *FAt == '-'))
            ++FAt;
        if (!skipDigits())
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a number lacks the digits of its exponent"));
        whole = false;
    }
    if (wholeCount) {
        wholeCount->reset();
        // Eighteen digits reach 999999999999999999 at most, which fits a qint64, so the sum cannot
        // overflow. Longer numbers, negative ones, and forms such as 2.0 or 1e3 leave the count
        // empty but are still read successfully.
        if (whole && digitsEnd - digits <= 18) {
            qint64 count = 0;
            for (const char* digit = digits; digit < digitsEnd; ++digit)
                count = count * 10 + (*digit - '0');
            *wholeCount = count;
        }
    }
    return true;
}

bool TJsonReader::ReadLiteral()
{
    for (const QByteArrayView literal : {QByteArrayView("true"), QByteArrayView("false"), QByteArrayView("null")}) {
        // Only the beginning is compared, so of "nullx" the 'x' is left for the next read.
        if (QByteArrayView(FAt, FEnd - FAt).startsWith(literal)) {
            FAt += literal.size();
            return true;
        }
    }
    return Fail(QT_TRANSLATE_NOOP("Catalogue", "a value is expected"));
}

bool TJsonReader::SkipValue()
{
    // A skipped value passes the same checks as a wanted one, so a fault inside it fails the
    // document.
    switch (Next()) {
    case TKind::String: {
        TJsonString string;
        return ReadString(string);
    }
    case TKind::Number:
        return ReadNumber();
    case TKind::Object:
        return ReadObject([this](const TJsonString&) { return SkipValue(); });
    case TKind::Array:
        return ReadArray([this] { return SkipValue(); });
    case TKind::True:
    case TKind::False:
    case TKind::Null:
        return ReadLiteral();
    case TKind::Fault:
        break;
    }
    return false;
}

bool TJsonReader::Finish()
{
    SkipBlanks();
    // Blanks may trail the document, but a second value may not. After an earlier fault FAt is
    // already at FEnd, and Failed() gives the answer.
    if (FAt != FEnd)
        return Fail(QT_TRANSLATE_NOOP("Catalogue", "something follows the end of the document"));
    return !Failed();
}
