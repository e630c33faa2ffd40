#include "discovery/MapTitle.h"

#include "vocabulary/QuakeCharacters.h"

#include <cstring>
#include <optional>

namespace {

constexpr QByteArrayView kMessageKey = "message";

// The entity text's tokens as the engine reads them: a quoted text runs to the next quote, '{' and '}' stand alone,
// anything else runs to the next blank or control character, and "//" starts a comment to the end of the line.
class TEntityTokens {
public:
    struct TToken {
        QByteArrayView Text;
        bool Quoted = false;
    };

    explicit TEntityTokens(QByteArrayView text) : FText(text) {}

    // Nothing at the end, and for a quoted text that the lump's first bytes cut short.
    std::optional<TToken> Next()
    {
        SkipBlanksAndComments();
        if (FAt >= FText.size())
            return std::nullopt;
        const qsizetype start = FAt;
        const char first = FText[FAt];
        if (first == '"') {
            const void* quote = std::memchr(FText.data() + start + 1, '"', std::size_t(FText.size() - start - 1));
            if (!quote)
                return std::nullopt;
            const qsizetype end = static_cast<const char*>(quote) - FText.data();
            FAt = end + 1;
            return TToken{FText.sliced(start + 1, end - start - 1), true};
        }
        if (first == '{' || first == '}') {
            ++FAt;
            return TToken{FText.sliced(start, 1), false};
        }
        while (FAt < FText.size() && !EndsWord(FText[FAt]))
            ++FAt;
        return TToken{FText.sliced(start, FAt - start), false};
    }

private:
    static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
    static bool EndsWord(char c) { return IsBlank(c) || c == '"' || c == '{' || c == '}'; }

    void SkipBlanksAndComments()
    {
        for (;;) {
            while (FAt < FText.size() && IsBlank(FText[FAt]))
                ++FAt;
            if (FAt + 1 >= FText.size() || FText[FAt] != '/' || FText[FAt + 1] != '/')
                return;
            const qsizetype lineEnd = FText.indexOf('\n', FAt);
            FAt = lineEnd < 0 ? FText.size() : lineEnd + 1;
        }
    }

    QByteArrayView FText;
    qsizetype FAt = 0;
};

bool IsBrace(const TEntityTokens::TToken& token, char brace)
{
    return !token.Quoted && token.Text.size() == 1 && token.Text[0] == brace;
}

// The first entity's message value; as in the engine, a key given twice keeps its last value.
std::optional<QByteArrayView> WorldspawnMessage(QByteArrayView entities)
{
    TEntityTokens tokens(entities);
    const std::optional<TEntityTokens::TToken> open = tokens.Next();
    if (!open || !IsBrace(*open, '{'))
        return std::nullopt;
    std::optional<QByteArrayView> message;
    for (;;) {
        const std::optional<TEntityTokens::TToken> key = tokens.Next();
        if (!key || IsBrace(*key, '}'))
            return message;
        const std::optional<TEntityTokens::TToken> value = tokens.Next();
        if (!value || IsBrace(*value, '}'))
            return message;
        if (key->Text == kMessageKey)
            message = value->Text;
    }
}

// Written in one pass into one string: a list reads thousands of titles.
QString PlainText(QByteArrayView quake)
{
    QString text(quake.size(), Qt::Uninitialized);
    QChar* const start = text.data();
    QChar* end = start;
    bool blankPending = false;
    for (qsizetype i = 0; i < quake.size(); ++i) {
        char16_t c;
        // The engine turns the two characters \n of a map's text into a line break.
        if (quake[i] == '\\' && i + 1 < quake.size() && quake[i + 1] == 'n') {
            c = u' ';
            ++i;
        } else {
            c = kPlainQuakeCharacters[static_cast<unsigned char>(quake[i])];
        }
        if (c == u' ') {
            blankPending = end != start;
            continue;
        }
        if (blankPending)
            *end++ = u' ';
        blankPending = false;
        *end++ = c;
    }
    text.truncate(end - start);
    return text;
}

}   // namespace

QString TitleOfEntities(QByteArrayView entities)
{
    // The lump is a zero-terminated text.
    if (const void* end = std::memchr(entities.data(), '\0', std::size_t(entities.size())))
        entities = entities.first(static_cast<const char*>(end) - entities.data());
    const std::optional<QByteArrayView> message = WorldspawnMessage(entities);
    return message ? PlainText(*message) : QString();
}
