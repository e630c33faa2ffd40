// Files and values that could break the reader or the writer: deep nesting, sheer size, entities, and
// characters that XML cannot carry.
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/XmlConfig.h"
#include "settings/XmlFileReader.h"
#include "settings/XmlFileWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Counts what is written and keeps only its last bytes, so that a document of hundreds of megabytes can be
// written without being held.
class TTailDevice : public QIODevice {
public:
    TTailDevice() { open(QIODevice::WriteOnly); }
    qint64 Count = 0;
    QByteArray Tail;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Appends the whole chunk, then cuts the front: with 4096 bytes kept and 10 arriving, Tail
    // grows to 4106 and loses its first 10. Returning size reports the chunk as fully written.
    qint64 writeData(const char* data, qint64 size) override
    {
        Count += size;
        Tail.append(data, size);
        if (Tail.size() > 4096)
            Tail.remove(0, Tail.size() - 4096);
        return size;
    }
};

// Gives the writer's exact bytes, with no settings store or file in between.
QByteArray Written(const TXmlDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteXmlDocument(document, buffer);
    return buffer.data();
}

class HostileFile : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
};

TEST_F(HostileFile, VeryDeepNestingIsReadAndWrittenWithoutRecursion)
{
    constexpr int Levels = 100000;
    QByteArray deep = "<Configuration><Game QuakeDirectory=\"q\"/>";
    deep += QByteArray("<n>").repeated(Levels) + "<leaf a=\"1\"/>" + QByteArray("</n>").repeated(Levels);
    // Misc comes after the nest, so finding it under the root shows that the reader climbed back
    // through all the closing tags.
    deep += "<Misc Arguments=\"after\"/></Configuration>";
    WriteFileBytes(Path, deep);

    const TXmlDocument document = ReadXmlFile(Path).Document;
    TXmlDocument::TElement element = document.FindChild(document.Root(), "n");
    // The first FindChild reached level 1, so 99,999 steps remain. The loop stops at NoElement,
    // leaving a missing level to the assertion below.
    for (int level = 1; level < Levels && element != TXmlDocument::NoElement; ++level)
        element = document.FindChild(element, "n");
    ASSERT_NE(element, TXmlDocument::NoElement);
    EXPECT_EQ(document.Name(document.Children(element).at(0)), "leaf");
    EXPECT_EQ(*document.AttributeValue(document.FindChild(document.Root(), "Misc"), "Arguments"), "after");

    // Writing 10,000 levels already takes 200 MB of indentation; each level costs two lines.
    constexpr qint64 WrittenLevels = 10000;
    TXmlDocument nested{"Configuration"};
    TXmlDocument::TElement parent = nested.Root();
    for (int level = 0; level < WrittenLevels; ++level)
        parent = nested.AppendChild(parent, "n");
    TTailDevice device;
    WriteXmlDocument(nested, device);
    // In bytes, line ends included: 38 + 2 for the XML declaration, 15 + 2 for the root's start
    // tag and 16 + 2 for its end tag.
    const qint64 declaration = 40, root = 17 + 18;
    // The innermost element is empty and takes one line, indented by two spaces per level: 20,000
    // spaces and 6 bytes.
    qint64 expected = declaration + root + QByteArray("<n/>\r\n").size() + 2 * WrittenLevels;
    for (qint64 depth = 1; depth < WrittenLevels; ++depth)
        expected += 2 * (2 * depth) + QByteArray("<n>\r\n</n>\r\n").size();
    EXPECT_EQ(device.Count, expected);
    EXPECT_TRUE(device.Tail.endsWith("\r\n      </n>\r\n    </n>\r\n  </n>\r\n</Configuration>\r\n"));
}

TEST_F(HostileFile, LargeFileRoundTripsExactly)
{
    // Laid out just as the writer does it (CRLF, two-space indents, short empty tags), so the
    // result can be compared byte for byte.
    QByteArray file = CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", "<Configuration>"});
    for (int i = 0; i < 50000; ++i)
        file += "  <Map Game=\"id1\" Name=\"e" + QByteArray::number(i) + "\"/>\r\n";
    file += "  <Huge Value=\"" + QByteArray(8 << 20, 'x') + "\"/>\r\n";
    QByteArray many = "  <Many";
    for (int i = 0; i < 5000; ++i)
        many += " a" + QByteArray::number(100000 + i) + "=\"\"";
    file += many + "/>\r\n</Configuration>\r\n";
    WriteFileBytes(Path, file);
    EXPECT_EQ(Written(ReadXmlFile(Path).Document), file);
}

TEST_F(HostileFile, InternalEntitiesAreExpandedAndExternalOnesNeverRead)
{
    const QString secretPath = Dir.filePath("secret.txt");
    WriteFileBytes(secretPath, "SECRET");
    // The external entity names a file that exists, so its text could turn up if the reader
    // followed the reference.
    const QByteArray doctype = "<!DOCTYPE Configuration [<!ENTITY dir \"C:\\Quake\"><!ENTITY secret SYSTEM \"" +
                               QUrl::fromLocalFile(secretPath).toEncoded() + "\">]>";

    WriteFileBytes(Path, doctype + "<Configuration><Game QuakeDirectory=\"&dir;\">&secret;</Game></Configuration>");
    {
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
        EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "C:\\Quake");
    }
    // The store saved when it left the scope, though no value was set. The DOCTYPE is gone, dir
    // stands expanded, and the external reference in the element's text left nothing behind.
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText().Set("Game/QuakeDirectory", R"(C:\Quake)").Bytes());

    // In an attribute value XML forbids a reference to an external entity, so here the whole file
    // is refused and the store answers with the caller's default.
    WriteFileBytes(Path, doctype + "<Configuration><Game QuakeDirectory=\"&secret;\"/></Configuration>");
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    EXPECT_TRUE(
        ErrorOf([&] { cfg.SetFilename(Path); }).endsWith("Reference to external entity 'secret' in attribute value."));
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", "none"), "none");
}

TEST_F(HostileFile, EntityExpansionBombIsRefused)
{
    QByteArray bomb = "<!DOCTYPE Configuration [<!ENTITY a0 \"0123456789\">";
    // Each level repeats the one before ten times: a0 has 10 characters, a1 100, and a9 would have
    // 10,000,000,000, all from a file of a few hundred bytes.
    for (int level = 1; level <= 9; ++level) {
        const QByteArray previous = "&a" + QByteArray::number(level - 1) + ";";
        bomb += "<!ENTITY a" + QByteArray::number(level) + " \"" + previous.repeated(10) + "\">";
    }
    bomb += "]><Configuration><Misc Arguments=\"&a9;\"/></Configuration>";
    WriteFileBytes(Path, bomb);
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    EXPECT_TRUE(ErrorOf([&] { cfg.SetFilename(Path); }).startsWith("In 'file://"));
}

TEST_F(HostileFile, CharactersXmlCannotCarryAreLeftOutAndLoneSurrogatesReplaced)
{
    const QChar highSurrogate(0xD83D), lowSurrogate(0xDE00);
    // Three surrogates stand alone: the high one before "d", the low one after it and the high one
    // at the end. The high and low between them form a valid pair, U+1F600, and must survive.
    QString value = QString("a") + QChar(0x01) + "b" + QChar(0x1F) + QChar(0x0B) + QChar(0x00) + "c" + QChar(0xFFFE) +
                    QChar(0xFFFF) + "\t\n\r" + QChar(0x7F) + QChar(0x85) + highSurrogate + "d" + lowSurrogate +
                    highSurrogate + lowSurrogate + highSurrogate;
    {
        TXmlConfig cfg;
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
        cfg.WriteText("Misc/Arguments", value);
        EXPECT_EQ(cfg.ReadText("Misc/Arguments", ""), value) << "the store keeps the value as given";
    }
    // Tab, line feed and carriage return are written as character references because an XML reader
    // turns literal ones in an attribute into spaces. The "d" is a literal of its own, or it would
    // be taken as part of the hex escape before it.
    EXPECT_TRUE(ReadFileBytes(Path).endsWith("  <Misc Arguments=\"abc&#x9;&#xA;&#xD;\x7F\xC2\x85\xEF\xBF\xBD"
                                             "d"
                                             "\xEF\xBF\xBD\xF0\x9F\x98\x80\xEF\xBF\xBD\"/>\r\n</Configuration>\r\n"));
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    cfg.SetFilename(Path);
    EXPECT_EQ(cfg.ReadText("Misc/Arguments", ""), QString("abc\t\n\r") + QChar(0x7F) + QChar(0x85) + QChar(0xFFFD) +
                                                      "d" + QChar(0xFFFD) + highSurrogate + lowSurrogate +
                                                      QChar(0xFFFD));
}

TEST_F(HostileFile, TextsAndCommentsOfAnyCharactersAreWrittenReadable)
{
    TXmlDocument document{"Configuration"};
    const TXmlDocument::TElement game = document.AppendChild(document.Root(), "Game");
    // In element text a tab may stand as it is, but a bare carriage return would be read back as a
    // line feed, so it needs a reference. "]]>" must not appear in text, hence the escaped '>'.
    document.AppendText(game, QString("a") + QChar(0x01) + "<&>\tb\rc" + QChar(0xD83D) + "]]>");
    // XML allows neither "--" inside a comment nor a hyphen at its end, so a space follows each
    // such hyphen: "x--y-" becomes "x- -y- ".
    document.AppendComment(document.Root(), "x--y-");
    document.AppendComment(document.Root(), "-");
    const QByteArray written = Written(document);
    EXPECT_EQ(written, CrlfLines({R"(<?xml version="1.0" encoding="utf-8"?>)", "<Configuration>",
                                  "  <Game>a&lt;&amp;&gt;\tb&#xD;c\xEF\xBF\xBD]]&gt;</Game>", "  <!--x- -y- -->",
                                  "  <!--- -->", "</Configuration>"}));

    WriteFileBytes(Path, written);
    const TXmlDocument read = ReadXmlFile(Path).Document;
    const auto& children = read.Children(read.Root());
    // Only Game and the two comments count: the line breaks and indents between them do not become
    // text children.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(read.Text(read.Children(children[0]).at(0)), QString("a<&>\tb\rc") + QChar(0xFFFD) + "]]>");
    // The added spaces are now part of the comment; reading does not take them out again.
    EXPECT_EQ(read.Text(children[1]), "x- -y- ");
    EXPECT_EQ(read.Text(children[2]), "- ");
}

}   // namespace
