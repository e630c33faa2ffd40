/*
 * Checks SplitArguments against a table of texts, each with the exact list of arguments it must
 * give, empty ones included.
 */
#include "vocabulary/ArgumentSplit.h"

#include "tests/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitArguments, BlanksSeparateQuotesGroupAndBackslashesCountOnlyBeforeAQuote)
{
    // Backslashes and quotes are escaped for C++ here: the row with hi reads say \"hi\", where one
    // backslash before a quote leaves 1 / 2 = 0 backslashes and a literal quote, so no quoted part
    // opens.
    const struct {
        QString Text;
        QStringList Arguments;
    } cases[] = {
        {"-nosound +map e1m1", {"-nosound", "+map", "e1m1"}},
        {"  a \t b  ", {"a", "b"}},
        {"+set name \"a b\"", {"+set", "name", "a b"}},
        {"\"a b\"c", {"a bc"}},
        {"x \"\" y", {"x", "", "y"}},
        {"+set name \"Pl\\\"ayer\"", {"+set", "name", "Pl\"ayer"}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"-basedir C:\\Quake\\id1", {"-basedir", "C:\\Quake\\id1"}},
        {"-basedir \"C:\\Quake Dir\\\\\"", {"-basedir", "C:\\Quake Dir\\"}},   // two backslashes before a quote: one
        {"\"open to the end", {"open to the end"}},
        {"a\\\\\\\"b", {"a\\\"b"}},   // three backslashes and a quote: one backslash, then the quote
        {"a&b|c>d^e%PATH%", {"a&b|c>d^e%PATH%"}},
        {"", {}},
        {"   ", {}},
    };
    // A mismatch does not stop the loop, so the text is printed to tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(SplitArguments(c.Text), c.Arguments) << c.Text.toStdString();
}

}   // namespace
