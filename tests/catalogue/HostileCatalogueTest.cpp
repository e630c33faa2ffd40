// Documents that are no catalogue or are built to hurt the reader: each is refused whole with a sentence that says
// why, and nothing of it is kept.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueDocument.h"

#include <gtest/gtest.h>

namespace {

// A checksum of 64 hex digits is all a JSON record needs to give a release, so this one fails only
// through what a test puts around it.
const QByteArray GoodRecord = R"({"sha256": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})";
// The XML counterpart needs an id and an MD5 sum of 32 hex digits.
const QByteArray GoodFile = R"(<file id="a"><md5sum>0123456789abcdef0123456789abcdef</md5sum></file>)";

// Only the start of the error is compared, so a parser's own detail may follow it. The full stop
// at the end shows that the sentence is still whole, and the empty list that no release read
// before the fault got out.
void ExpectRefused(const QByteArray& document, const QString& error, const char* what)
{
    const TCatalogueReading reading = ReadCatalogue(document);
    EXPECT_TRUE(reading.Error.startsWith(error)) << what << ": " << reading.Error.toStdString();
    EXPECT_TRUE(reading.Error.endsWith(u'.')) << what << ": " << reading.Error.toStdString();
    EXPECT_TRUE(reading.Releases.isEmpty()) << what;
}

// A JSON document of one record that holds `levels` arrays inside one another: the record's depth plus levels.
QByteArray NestedJson(int levels)
{
    // The list is level 1 and the record level 2, so levels = 1 makes a document three levels
    // deep.
    return "[{\"sha256\": \"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\", \"deep\": " +
           QByteArray("[").repeated(levels) + QByteArray("]").repeated(levels) + "}]";
}

QByteArray NestedXml(int levels)
{
    return "<files><file id=\"a\"><md5sum>0123456789abcdef0123456789abcdef</md5sum>" +
           QByteArray("<x>").repeated(levels) + QByteArray("</x>").repeated(levels) + "</file></files>";
}

TEST(HostileCatalogue, DocumentsThatAreNoCatalogueAreRefused)
{
    const QString cannotReadJson = QStringLiteral("The JSON catalogue cannot be read: ");
    const QString cannotReadXml = QStringLiteral("The XML catalogue cannot be read: ");
    const struct {
        QByteArray Document;
        QString Error;
    } cases[] = {
        {"", "The catalogue is empty."},
        {" \r\n\t", "The catalogue is empty."},
        {"\xEF\xBB\xBF", "The catalogue is empty."},
        {"hello", "The catalogue is neither a JSON nor an XML catalogue document."},
        {"PK\x03\x04", "The catalogue is neither a JSON nor an XML catalogue document."},
        {QByteArray("\xFF\xFE<\0f\0", 6), "The catalogue is neither a JSON nor an XML catalogue document."},
        {R"({"error": "too many requests"})", "The JSON catalogue is not a list of records."},
        {"[" + GoodRecord + ", ", cannotReadJson},
        {"[" + GoodRecord + "] and more", cannotReadJson},
        {"[\"\xFF\"]", cannotReadJson},
        {"[\"\xED\xA0\x80\"]", cannotReadJson},
        {"[\"\xC0\xAF\"]", cannotReadJson},
        {"[\"\xF4\x90\x80\x80\"]", cannotReadJson},
        {"[\"\xE2\x82\"]", cannotReadJson},
        {"[\"a\x01\"]", cannotReadJson},
        {R"(["\ud800"])", cannotReadJson},
        {R"(["\udc00\ud800"])", cannotReadJson},
        {R"(["\ud800\u0041"])", cannotReadJson},
        {R"(["\u12"])", cannotReadJson},
        {R"(["\x"])", cannotReadJson},
        {R"(["open)", cannotReadJson},
        {"[1,]", cannotReadJson},
        {R"([{"a": 1,}])", cannotReadJson},
        {R"([{"a" 1}])", cannotReadJson},
        {R"([{a: 1}])", cannotReadJson},
        {"[01]", cannotReadJson},
        {"[-]", cannotReadJson},
        {"[1.]", cannotReadJson},
        {"[1e]", cannotReadJson},
        {"[nul]", cannotReadJson},
        {"[True]", cannotReadJson},
        {"[\f1]", cannotReadJson},
        {"[] []", cannotReadJson},
        {"<files>" + GoodFile, cannotReadXml},
        {"<files>" + GoodFile + "</files><files/>", cannotReadXml},
        {"<files><file id=\"\xFF\"/></files>", cannotReadXml},
        {"<html><body>Not found</body></html>", "The XML catalogue's root element is <html>, not <files>."},
        {R"(<?xml version="1.0"?><!DOCTYPE files [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;">]>)"
         "<files>&b;</files>",
         "The XML catalogue declares entities, which a catalogue never has."},
    };
    // The label is cut to 40 bytes to keep a failure message short.
    for (const auto& c : cases)
        ExpectRefused(c.Document, c.Error, c.Document.left(40).constData());
}

TEST(HostileCatalogue, ADocumentBeyond100MiBIsRefusedBeforeItIsRead)
{
    // Blanks between two brackets make a valid empty list of exactly the largest size allowed, so
    // the limit itself is still accepted.
    QByteArray document(MaxCatalogueBytes, ' ');
    document[0] = '[';
    document[document.size() - 1] = ']';
    const TCatalogueReading largest = ReadCatalogue(document);
    EXPECT_EQ(largest.Error, QString());

    // One byte more, and even the opening bracket makes no difference: the size alone decides.
    document.append(' ');
    document[0] = 'x';
    ExpectRefused(document, "The catalogue is larger than 100 MB.", "100 MiB + 1");
}

TEST(HostileCatalogue, NestingIsLimitedInBothKinds)
{
    // Both kinds share this one sentence, so it names neither JSON nor XML.
    const QString tooDeep = QStringLiteral("The catalogue is nested deeper than 32 levels.");
    // The record itself is two levels deep in JSON, and <file> two in XML.
    for (const int levels : {MaxCatalogueNesting - 2, 1})
        EXPECT_EQ(ReadCatalogue(NestedJson(levels)).Releases.size(), 1) << levels;
    EXPECT_EQ(ReadCatalogue(NestedXml(MaxCatalogueNesting - 2)).Releases.size(), 1);
    // The first count is one level past the limit. The second would cost a reader that recursed
    // without a limit 100000 nested calls.
    for (const int levels : {MaxCatalogueNesting - 1, 100000}) {
        ExpectRefused(NestedJson(levels), tooDeep, "JSON");
        ExpectRefused(NestedXml(levels), tooDeep, "XML");
    }
    // These brackets are never closed, so the document is broken JSON as well. Expecting the
    // nesting error means that depth has to be noticed before the missing ends are.
    ExpectRefused(QByteArray("[").repeated(1000000), tooDeep, "open brackets");
    ExpectRefused(QByteArray("{\"a\": ").repeated(1000000), tooDeep, "open objects");

    // Brackets inside strings are text, whatever quotes and backslashes come before them.
    const QByteArray brackets = QByteArray("[{").repeated(100);
    // Each string holds 200 opening brackets, far past the limit if they were counted. "b" is one
    // escaped backslash, so its next quote does close it; "c" starts with an escaped quote and "d"
    // with an escaped backslash and an escaped quote, so neither ends there.
    const QByteArray inStrings = R"([{"sha256": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
        "a": ")" + brackets + R"(", "b": "\\", "c": "\")" +
                                 brackets + R"(", "d": "\\\")" + brackets + R"("}])";
    const TCatalogueReading reading = ReadCatalogue(inStrings);
    EXPECT_EQ(reading.Error, QString());
    EXPECT_EQ(reading.Releases.size(), 1);
}

TEST(HostileCatalogue, AGoodStartDoesNotKeepTheReleasesOfABrokenDocument)
{
    // The fault comes after a complete good record, so a reader that handed out releases as it
    // went would fail here.
    ExpectRefused("[" + GoodRecord + ", {\"sha256\": }]", "The JSON catalogue cannot be read: ", "JSON");
    ExpectRefused("<files>" + GoodFile + "<file id=\"b\"></files>", "The XML catalogue cannot be read: ", "XML");
    // NestedXml brings its own <files>, so the depth is 1 + 2 + 40 = 43.
    ExpectRefused("<files>" + GoodFile + NestedXml(40) + "</files>", "The catalogue is nested deeper", "XML");
}

}   // namespace
