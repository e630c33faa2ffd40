#pragma once
// A strict JSON reader (RFC 8259) that hands each value to its caller as it meets it, so that records become
// releases without a document tree in between: the catalogue is read in about the time a tree alone takes.
//
// The caller walks the document: at each value it asks Next() what comes and then reads it (ReadString,
// ReadNumber, ReadObject, ReadArray) or skips it (SkipValue); every value must be read or skipped exactly once.
// Skipped values are checked like read ones, so the whole document is always checked: strings must be UTF-8 without
// overlong forms, encoded surrogates or control characters, escapes must be whole (surrogate pairs in pairs),
// numbers well-formed, nothing may follow the top value, and nesting stops at the limit. The first fault stops the
// reading; every call then returns false.

#include <QByteArrayView>
#include <QString>

#include <optional>

// A string as it stands between its quotes, already checked.
struct TJsonString {
    QByteArrayView Raw;
    bool Escaped = false;   // holds backslash escapes; Raw is its exact UTF-8 text otherwise

    QString Text() const;
    // Raw when not escaped, else the text as UTF-8 in `buffer`.
    QByteArrayView Utf8(QByteArray& buffer) const;
};

class TJsonReader {
public:
    enum class TKind { String, Number, Object, Array, True, False, Null, Fault };

    TJsonReader(QByteArrayView json, int maxNesting);

    // What the next value is, after blanks; Fault (and the reading stops) at the end of the document or before a
    // character that begins none.
    TKind Next();
    bool ReadString(TJsonString& string);
    // A number; `wholeCount` (when given) receives it when it is written as a whole number from 0 to 10^18 - 1.
    bool ReadNumber(std::optional<qint64>* wholeCount = nullptr);
    // member(const TJsonString& key) reads or skips the member's value; false stops the reading.
    template <typename TMember>
    bool ReadObject(TMember&& member);
    // element() reads or skips one element.
    template <typename TElement>
    bool ReadArray(TElement&& element);
    bool SkipValue();
    // Only blanks are left; a fault otherwise.
    bool Finish();

    bool Failed() const { return !FError.isEmpty(); }
    // A sentence that says what is wrong and where; empty until something is.
    const QString& Error() const { return FError; }

private:
    const char* const FBegin;
    const char* const FEnd;
    const char* FAt;
    const int FMaxNesting;
    int FNesting = 0;
    QString FError;

    // Keeps the first failure, what (a text of the "Catalogue" translation context) at the reader's byte.
    bool Fail(const char* what);
    void SkipBlanks();
    bool Enter(char opening);
    bool ReadLiteral();
    bool ReadEscape();
};

template <typename TMember>
bool TJsonReader::ReadObject(TMember&& member)
{
    if (!Enter('{'))
        return false;
    SkipBlanks();
    if (FAt < FEnd && *FAt == '}') {
        ++FAt;
        --FNesting;
        return true;
    }
    for (;;) {
        SkipBlanks();
        TJsonString key;
        if (FAt == FEnd || *FAt != '"')
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a member's name is missing"));
        if (!ReadString(key))
            return false;
        SkipBlanks();
        if (FAt == FEnd || *FAt != ':')
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a colon is missing after a member's name"));
        ++FAt;
        if (!member(key))
            return false;
        SkipBlanks();
        if (FAt < FEnd && *FAt == ',') {
            ++FAt;
        } else if (FAt < FEnd && *FAt == '}') {
            ++FAt;
            --FNesting;
            return true;
        } else {
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a comma or closing brace is missing"));
        }
    }
}

template <typename TElement>
bool TJsonReader::ReadArray(TElement&& element)
{
    if (!Enter('['))
        return false;
    SkipBlanks();
    if (FAt < FEnd && *FAt == ']') {
        ++FAt;
        --FNesting;
        return true;
    }
    for (;;) {
        if (!element())
            return false;
        SkipBlanks();
        if (FAt < FEnd && *FAt == ',') {
            ++FAt;
        } else if (FAt < FEnd && *FAt == ']') {
            ++FAt;
            --FNesting;
            return true;
        } else {
            return Fail(QT_TRANSLATE_NOOP("Catalogue", "a comma or closing bracket is missing"));
        }
    }
}
