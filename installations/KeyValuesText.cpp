/*
 * Turns key-value text into a tree of entries in two layers: a tokenizer that hands out one token
 * per call, and a recursive parser that pairs each key with the text or block after it. Every
 * nesting level draws on the same tokenizer, whose read position only moves forward, so an outer
 * block resumes right where the inner one closed. One malformed spot fails the whole parse, and
 * the partly built tree is dropped.
 */
#include "installations/KeyValuesText.h"

#include "vocabulary/AsciiCase.h"

namespace {

// The client's own files nest three or four levels; the bound keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 32;

enum class TTokenKind { End, Text, Open, Close, Broken };

struct TToken {
    TTokenKind Kind;
    QString Text;
};

class TTokenizer {
public:
    explicit TTokenizer(QByteArrayView text) : FText(text) {}

    TToken Next()
    {
        SkipBlanksCommentsAndConditions();
        if (FAt >= FText.size())
            return {TTokenKind::End, {}};
        const char c = FText[FAt];
        if (c == '{' || c == '}') {
            ++FAt;
            return {c == '{' ? TTokenKind::Open : TTokenKind::Close, {}};
        }
        return c == '"' ? Quoted() : Bare();
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void SkipBlanksCommentsAndConditions()
    {
        while (FAt < FText.size()) {
            const char c = FText[FAt];
            if (IsBlank(c)) {
                ++FAt;
            } else if (c == '/' && FAt + 1 < FText.size() && FText[FAt + 1] == '/') {
                SkipPast('\n');
            } else if (c == '[') {
                SkipPast(']');   // a platform condition such as [$WIN32]: the entry counts everywhere
            } else {
                return;
            }
        }
    }

    void SkipPast(char end)
    {
        while (FAt < FText.size() && FText[FAt] != end)
            ++FAt;
        // Steps over the end character as well. When that character never comes, FAt ends up one
        // past the size, so the end checks must compare with < or >=, not for equality.
        ++FAt;
    }

    TToken Quoted()
    {
        QByteArray text;
        for (++FAt; FAt < FText.size(); ++FAt) {
            char c = FText[FAt];
            if (c == '"') {
                ++FAt;
                return {TTokenKind::Text, QString::fromUtf8(text)};
            }
            if (c == '\\' && FAt + 1 < FText.size()) {
                const char escaped = FText[++FAt];
                switch (escaped) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case '\\':
                case '"':
                    c = escaped;
                    break;
                default:
                    // An unknown escape keeps its backslash, so a path written as C:\Games with
                    // single separators comes through unchanged.
                    text.append('\\');
                    c = escaped;
                    break;
                }
            }
            text.append(c);
        }
        return {TTokenKind::Broken, {}};   // the file ends inside a quoted text
    }

    // Next calls this only on a character that is no blank, quote or brace, so at least one
    // character is taken and parsing cannot stall.
    TToken Bare()
    {
        const qsizetype start = FAt;
        while (FAt < FText.size() && !IsBlank(FText[FAt]) && FText[FAt] != '"' && FText[FAt] != '{' &&
               FText[FAt] != '}')
            ++FAt;
        return {TTokenKind::Text, QString::fromUtf8(FText.sliced(start, FAt - start))};
    }

    // A view, not a copy: the bytes must outlive the tokenizer.
    QByteArrayView FText;
    qsizetype FAt = 0;
};

// Reads entries into block up to the end of the text (the top level) or up to the brace that closes the block.
bool ParseEntries(TTokenizer& tokens, TKeyValues& block, int depth)
{
    for (;;) {
        TToken key = tokens.Next();
        // The depth tells the two proper endings apart: the text may end only at depth 0, and a
        // closing brace counts only inside a block.
        if (key.Kind == TTokenKind::End)
            return depth == 0;
        if (key.Kind == TTokenKind::Close)
            return depth > 0;
        if (key.Kind != TTokenKind::Text)
            return false;
        TKeyValues entry;
        entry.Key = std::move(key.Text);
        TToken value = tokens.Next();
        if (value.Kind == TTokenKind::Text) {
            entry.Value = std::move(value.Text);
        } else if (value.Kind == TTokenKind::Open && depth < kMaxDepth) {
            // The top level is depth 0, so blocks may nest 32 deep; opening a 33rd fails the
            // parse.
            entry.IsBlock = true;
            if (!ParseEntries(tokens, entry, depth + 1))
                return false;
        } else {
            return false;
        }
        block.Children.push_back(std::move(entry));
    }
}

}   // namespace

const TKeyValues* TKeyValues::Child(QStringView key) const
{
    // With duplicate keys the first in file order wins. The result points into Children, so it
    // lasts only while this block lives and its entries stay unchanged.
    for (const TKeyValues& child : Children) {
        if (SameTextIgnoringAsciiCase(child.Key, key))
            return &child;
    }
    return nullptr;
}

std::optional<TKeyValues> ParseKeyValues(QByteArrayView text)
{
    TTokenizer tokens(text);
    TKeyValues top;
    top.IsBlock = true;
    if (!ParseEntries(tokens, top, 0))
        return std::nullopt;
    return top;
}
