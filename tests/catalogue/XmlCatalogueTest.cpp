// The XML catalogue: its records, its dates, and the same release read from either kind of document.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueSource.h"
#include "catalogue/StartCommand.h"

#include <gtest/gtest.h>

namespace {

// Feeds small documents held in memory to ReadCatalogue, which takes XML and JSON alike, and
// checks the releases that come back. The two castle documents describe one release in both forms.
// OneFile wraps a varying piece of XML in an otherwise valid file element, so that a case differs
// just in the part under test. The tests share no changing state, and each asserts how many
// releases came back before it indexes the list.
const QByteArray CastleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<files>
  <file id="castle" type="1" rating="4" normalized_users_rating="3.9">
    <author>Ann</author>
    <author> Bob </author>
    <title>The Castle</title>
    <md5sum>0123456789ABCDEF0123456789abcdef</md5sum>
    <size>1206</size>
    <date>04.03.21</date>
    <description>&lt;p&gt;A &lt;b&gt;castle&lt;/b&gt;.&lt;/p&gt;</description>
    <unknown><deeper>ignored</deeper></unknown>
    <techinfo>
      <zipbasedir>castle/</zipbasedir>
      <commandline>-game castle -quoth</commandline>
      <startmap>start</startmap>
      <startmap>castle1</startmap>
      <requirements><file id="quoth2pt2full"/><file id="../evil"/><other id="x"/></requirements>
    </techinfo>
  </file>
</files>
)";

// Written to match CastleXml wherever the two forms can agree: the spaces around Bob are trimmed
// there, 04.03.21 is 2021-03-04 here, and the escaped description decodes to the same HTML. Size
// and checksum differ in kind: KiB and MD5 there, bytes and SHA-256 here.
const QByteArray CastleJson = R"([{
    "sha256": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
    "bytes": 1234567,
    "description": "<p>A <b>castle</b>.</p>",
    "install": {"extract": "{base}/castle/"},
    "urls": ["https://www.quaddicted.com/filebase/castle.zip"],
    "tags": ["title=The Castle", "author=Ann", "author=Bob", "type=map", "release_date=2021-03-04",
             "zipbasedir=castle/", "commandline=-game castle -quoth", "startmap=start", "startmap=castle1"]
}])";

// A document of one <file> with the given attributes and content, md5sum included.
QByteArray OneFile(const QByteArray& attributes, const QByteArray& content)
{
    // The attributes and content go in as they are, without escaping, so a caller must pass
    // well-formed XML.
    return "<files><file " + attributes + "><md5sum>0123456789abcdef0123456789abcdef</md5sum>" + content +
           "</file></files>";
}

TEST(XmlCatalogue, AFileElementGivesEveryFieldItHolds)
{
    const TCatalogueReading reading = ReadCatalogue(CastleXml);
    ASSERT_EQ(reading.Error, QString());
    ASSERT_EQ(reading.Releases.size(), 1);
    const TRelease& release = reading.Releases[0];
    EXPECT_EQ(release.Id, "castle");
    // The document has half of the checksum in capitals. It is kept in lower case, the form
    // FileChecksum also returns.
    EXPECT_EQ(release.Checksum, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(release.ChecksumKind, TChecksumKind::Md5);
    // An XML size counts KiB, so the exact length stays unknown, -1, and there is just an upper
    // limit. That limit is one KiB above the listed size: 1206 gives 1207 * 1024 = 1235968 bytes,
    // which leaves room for a rounded figure.
    EXPECT_EQ(release.Bytes, -1);
    EXPECT_EQ(release.MaxBytes, 1207 * 1024);
    EXPECT_EQ(release.FileName, "castle.zip");
    EXPECT_EQ(release.Urls, QStringList({"https://www.quaddicted.com/filebase/castle.zip"}));
    // Of the three children of requirements, "../evil" is dropped for its path and "x" because it
    // is not a file element.
    EXPECT_EQ(release.Requires, QStringList({"quoth2pt2full"}));
    EXPECT_EQ(release.Type, "map");
    EXPECT_TRUE(release.Tags.isEmpty());
    EXPECT_TRUE(release.Files.isEmpty());
}

TEST(XmlCatalogue, BothKindsOfDocumentGiveTheSameRelease)
{
    const TCatalogueReading xml = ReadCatalogue(CastleXml);
    const TCatalogueReading json = ReadCatalogue(CastleJson);
    ASSERT_EQ(xml.Releases.size(), 1);
    ASSERT_EQ(json.Releases.size(), 1);
    const TRelease& a = xml.Releases[0];
    const TRelease& b = json.Releases[0];
    // Checksums and byte counts are left out of the comparison, because the two documents give
    // different kinds of them.
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.Authors, b.Authors);
    EXPECT_EQ(a.FileName, b.FileName);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.DescriptionHtml, b.DescriptionHtml);
    EXPECT_EQ(a.ZipBaseDir, b.ZipBaseDir);
    EXPECT_EQ(a.CommandLine, b.CommandLine);
    EXPECT_EQ(a.StartMaps, b.StartMaps);
    EXPECT_EQ(a.Urls.first(), b.Urls.first());
    EXPECT_EQ(a.ScreenshotUrl(ScreenshotFolder(QUrl())), b.ScreenshotUrl(ScreenshotFolder(QUrl())));
    EXPECT_EQ(ReleaseStartArguments(a).Arguments, ReleaseStartArguments(b).Arguments);
    EXPECT_EQ(ReleaseStartMaps(a), ReleaseStartMaps(b));
}

// Runs each row through both readers, which must agree on one date or both give a null QDate.
// Two-digit years turn over between 95 and 96: "96" is 1996, while "95" is 2095. The XML form
// takes a day or month of one digit, as in "1.2.2003", but the JSON form refuses "2021-3-04". A
// day that does not exist, such as 29 February 2001, gives no date instead of moving to the next
// valid one.
TEST(XmlCatalogue, DatesOfBothFormsAndTheirCentury)
{
    struct TCase {
        QByteArray Xml;
        QByteArray Json;
        QDate Date;
    } cases[] = {
        {"04.03.21", "2021-03-04", QDate(2021, 3, 4)},
        {"31.12.96", "1996-12-31", QDate(1996, 12, 31)},
        {"01.01.95", "2095-01-01", QDate(2095, 1, 1)},
        {"1.2.2003", "2003-02-01", QDate(2003, 2, 1)},
        {"29.02.2000", "2000-02-29", QDate(2000, 2, 29)},
        {"29.02.01", "2001-02-29", QDate()},
        {"32.01.2001", "2001-01-32", QDate()},
        {"04.03.021", "2021-3-04", QDate()},
        {"04-03-21", "2021.03.04", QDate()},
        {"04.03.", "2021-03-04T00:00", QDate()},
        {"a.b.cd", "abcd-ef-gh", QDate()},
        {"", "", QDate()},
    };
    for (const TCase& c : cases) {
        const TCatalogueReading xml = ReadCatalogue(OneFile(R"(id="a")", "<date>" + c.Xml + "</date>"));
        // A bad date costs the release its date, not its place in the list.
        ASSERT_EQ(xml.Releases.size(), 1);
        EXPECT_EQ(xml.Releases[0].Date, c.Date) << c.Xml.constData();

        const TCatalogueReading json = ReadCatalogue(
            R"([{"sha256": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "tags": ["release_date=)" +
            c.Json + "\"]}]");
        ASSERT_EQ(json.Releases.size(), 1);
        EXPECT_EQ(json.Releases[0].Date, c.Date) << c.Json.constData();
    }
}

// The limit is the size plus one, in KiB: 0 gives 1024, and 10 gives 11 * 1024 = 11264 even with
// spaces around it. A negative, fractional or overflowing size gives -1 for unknown, and the
// release is still read. Type 1 is a map and 2 a mod; 3, like a missing type, leaves the string
// empty.
TEST(XmlCatalogue, TypesSizesAndIdsAsTheyAreRead)
{
    struct TCase {
        QByteArray Attributes;
        QByteArray Content;
        QString Type;
        qint64 MaxBytes;
    } cases[] = {
        {R"(id="a" type="2")", "<size>0</size>", "mod", 1024},
        {R"(id="a" type="3")", "<size> 10 </size>", "", qint64{11} * 1024},
        {R"(id="a")", "<size>-1</size>", "", -1},
        {R"(id="a" type="1")", "<size>1.5</size>", "map", -1},
        {R"(id="a")", "<size>99999999999999999999999</size>", "", -1},
    };
    for (const TCase& c : cases) {
        const TCatalogueReading reading = ReadCatalogue(OneFile(c.Attributes, c.Content));
        ASSERT_EQ(reading.Releases.size(), 1) << c.Content.constData();
        EXPECT_EQ(reading.Releases[0].Type, c.Type) << c.Attributes.constData();
        EXPECT_EQ(reading.Releases[0].MaxBytes, c.MaxBytes) << c.Content.constData();
    }

    // The id becomes the zip's name and part of its URL.
    const TCatalogueReading spaced = ReadCatalogue(OneFile(R"(id="my map")", ""));
    ASSERT_EQ(spaced.Releases.size(), 1);
    // A space does not disqualify an id as a slash or backslash does; it is percent-encoded in the
    // address.
    EXPECT_EQ(spaced.Releases[0].Urls, QStringList({"https://www.quaddicted.com/filebase/my%20map.zip"}));
}

// Puts each bad element between two good ones. A row passes when the element is left out without
// an error and reading goes on to "last". The bad checksums are one digit short, at 31, or hold a
// "g", which is no hex digit. A file element inside a group is passed over too, although its id
// and checksum are good.
TEST(XmlCatalogue, FilesWithoutAGoodIdOrChecksumAreSkipped)
{
    const QByteArray md5 = "<md5sum>0123456789abcdef0123456789abcdef</md5sum>";
    const QByteArray skipped[] = {
        "<file>" + md5 + "</file>",
        R"(<file id="">)" + md5 + "</file>",
        R"(<file id="../evil">)" + md5 + "</file>",
        R"(<file id="a\b">)" + md5 + "</file>",
        R"(<file id="other"/>)",
        R"(<file id="other"><md5sum>0123456789abcdef0123456789abcde</md5sum></file>)",
        R"(<file id="other"><md5sum>0123456789abcdef0123456789abcdeg</md5sum></file>)",
        R"(<file id="good"><md5sum>ffffffffffffffffffffffffffffffff</md5sum><title>Repeated</title></file>)",
        R"(<notafile id="other">)" + md5 + "</notafile>",
        R"(<group><file id="other">)" + md5 + "</file></group>",
    };
    for (const QByteArray& file : skipped) {
        const TCatalogueReading reading =
            ReadCatalogue(R"(<files><file id="good">)" + md5 + "<title>Good</title></file>" + file +
                          R"(<file id="last">)" + md5 + "</file></files>");
        EXPECT_EQ(reading.Error, QString()) << file.constData();
        ASSERT_EQ(reading.Releases.size(), 2) << file.constData();
        // The row that repeats the id "good" has a title of its own, so this also shows that the
        // first of two equal ids wins.
        EXPECT_EQ(reading.Releases[0].Title, "Good");
        EXPECT_EQ(reading.Releases[1].Id, "last");
    }
}

}   // namespace
