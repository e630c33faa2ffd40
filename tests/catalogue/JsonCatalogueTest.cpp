// Records of the JSON catalogue: every field a release takes from them, and records that are skipped.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueSource.h"

#include <gtest/gtest.h>

namespace {

// Reads small JSON documents with ReadCatalogue and compares the releases that come out. OneRecord
// wraps the members under test in a record with a good checksum, and OnlyRelease reads that
// document and hands back its one release. Tests of whole lists call ReadCatalogue themselves and
// look at its Error and Releases. A bad value costs its own field or entry, and a bad record costs
// itself, while the rest of the document is still read. This checksum mixes upper and lower case
// on purpose, as releases hold it in lower case.
const QByteArray CastleSha256 = "0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789ABCDEF";
// The checksum of a second release, already in lower case, so that it can be compared directly
// with what was read.
const QByteArray QuothSha256 = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

// A document of one record with the given members besides its sha256.
QByteArray OneRecord(const QByteArray& members)
{
    // The comma is added only when members follow, since JSON allows none before the closing
    // brace.
    return "[{\"sha256\": \"" + CastleSha256 + "\"" + (members.isEmpty() ? "" : ", " + members) + "}]";
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. On an empty list
// value(0) gives a default release, so the caller fails on its comparisons and does not index out
// of range.
TRelease OnlyRelease(const QByteArray& document)
{
    const TCatalogueReading reading = ReadCatalogue(document);
    EXPECT_EQ(reading.Error, QString());
    EXPECT_EQ(reading.Releases.size(), 1);
    return reading.Releases.value(0);
}

TEST(JsonCatalogue, ARecordGivesEveryFieldOfItsRelease)
{
    // Each list holds an entry that must be passed over: the number 5 among the notes, castle/odd
    // with a number for its details, a file: address among the urls and the number 12 among the
    // tags.
    const TRelease release = OnlyRelease(OneRecord(R"(
        "bytes": 1234567,
        "description": "<p>A <b>castle</b>.</p>",
        "notes": ["<i>Needs Quoth.</i>", 5, "Second note"],
        "files": {
            "castle/maps/castle.bsp": {"bytes": 1000, "timestamp": 1600000000,
                                       "sha256": "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
            "castle/readme.txt": {"bytes": 20, "sha256": "not hex"},
            "castle/odd": 7
        },
        "install": {"extract": "{base}/castle/"},
        "urls": ["https://www.quaddicted.com/filebase/castle.zip", "file:///etc/passwd",
                 "https://mirror.example/by-sha256/01/0123.zip"],
        "tags": ["title=The Castle", "author=Ann", "author=Bob", "filename=castle.zip", "type=map", "game=quake",
                 "game_mode=singleplayer", "release_date=2021-03-04", "zipbasedir=castle/",
                 "commandline=-game castle -quoth", "startmap=start", "startmap=castle1", "dependency=quoth",
                 "depends=FEDCBA9876543210fedcba9876543210fedcba9876543210fedcba9876543210", "provides=castle",
                 "exceeds_quake_limits=yes", "link:review=https://example.org/castle", "title=A later title",
                 "a tag without a value", 12],
        "unknown": {"kept": [1, 2]})"));

    const QString sha256 = QString::fromLatin1(CastleSha256.toLower());
    // The checksum doubles as the release's Id, here as text and below as bytes, both in lower
    // case.
    EXPECT_EQ(release.Id, sha256);
    EXPECT_EQ(release.Checksum, CastleSha256.toLower());
    EXPECT_EQ(release.ChecksumKind, TChecksumKind::Sha256);
    EXPECT_EQ(release.Bytes, 1234567);
    EXPECT_EQ(release.MaxBytes, 1234567);
    // The first title tag wins over "A later title" further down, whereas author and startmap
    // gather all their values in order.
    EXPECT_EQ(release.Title, "The Castle");
    EXPECT_EQ(release.Authors, QStringList({"Ann", "Bob"}));
    EXPECT_EQ(release.FileName, "castle.zip");
    EXPECT_EQ(release.Type, "map");
    EXPECT_EQ(release.Date, QDate(2021, 3, 4));
    EXPECT_EQ(release.DescriptionHtml, "<p>A <b>castle</b>.</p>");
    EXPECT_EQ(release.NotesHtml, QStringList({"<i>Needs Quoth.</i>", "Second note"}));
    EXPECT_EQ(release.Urls, QStringList({"https://www.quaddicted.com/filebase/castle.zip",
                                         "https://mirror.example/by-sha256/01/0123.zip"}));
    // castle/odd has no object as its value and is dropped, which leaves two of three.
    ASSERT_EQ(release.Files.size(), 2);
    EXPECT_EQ(release.Files[0].Path, "castle/maps/castle.bsp");
    EXPECT_EQ(release.Files[0].Bytes, 1000);
    EXPECT_EQ(release.Files[0].Sha256, QByteArray(64, 'a'));
    EXPECT_EQ(release.Files[1].Path, "castle/readme.txt");
    EXPECT_EQ(release.Files[1].Bytes, 20);
    // A malformed checksum is dropped alone: the file keeps its path and size.
    EXPECT_EQ(release.Files[1].Sha256, QByteArray());
    EXPECT_EQ(release.ExtractBase, "{base}/castle/");
    EXPECT_TRUE(release.ExtractMapping.isEmpty());
    EXPECT_EQ(release.ZipBaseDir, "castle/");
    EXPECT_EQ(release.CommandLine, "-game castle -quoth");
    EXPECT_EQ(release.StartMaps, QStringList({"start", "castle1"}));
    EXPECT_EQ(release.DependencyFolders, QStringList({"quoth"}));
    // The tag spells this checksum partly in upper case; it is stored in lower case and so can
    // match a release's Id.
    EXPECT_EQ(release.Requires, QStringList({QString::fromLatin1(QuothSha256)}));
    // Of the 20 entries the 19 strings are kept as they stand, including those that also filled a
    // field, the second title and the one without a value.
    EXPECT_EQ(release.Tags.size(), 19);
    EXPECT_TRUE(release.Tags.contains("link:review=https://example.org/castle"));
    EXPECT_TRUE(release.Tags.contains("a tag without a value"));
    EXPECT_EQ(release.ScreenshotUrl(ScreenshotFolder(QUrl())),
              QUrl("https://www.quaddicted.com/reviews/screenshots/castle.jpg"));
}

TEST(JsonCatalogue, AnExtractMappingKeepsItsUnextractedPrefixesMostSpecificFirst)
{
    const TRelease release = OnlyRelease(OneRecord(R"("install": {
        "extract": "{base}/id1/maps/",
        "extractmapping": {"/": "/id1/", "/src/": null, "/maps/src/": null, "/maps/": "/id1/maps/", "/x/": 5}})"));

    EXPECT_EQ(release.ExtractBase, "{base}/id1/maps/");
    // Of the five members "/x/" is dropped, as its value is neither text nor null.
    ASSERT_EQ(release.ExtractMapping.size(), 4);
    // Longest prefix first, with 10, 6, 5 and 1 characters, whatever the order in the document. A
    // null becomes an empty optional, which differs from a prefix that is absent.
    const QString prefixes[] = {"/maps/src/", "/maps/", "/src/", "/"};
    const std::optional<QString> targets[] = {std::nullopt, "/id1/maps/", std::nullopt, "/id1/"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(release.ExtractMapping[i].ZipPrefix, prefixes[i]);
        EXPECT_EQ(release.ExtractMapping[i].Target, targets[i]) << i;
    }
}

TEST(JsonCatalogue, TheFileNameComesFromTheFirstUrlWithoutASafeFilenameTag)
{
    // A name from a URL is percent-decoded and loses its query: The%20Castle.zip?x=1 gives "The
    // Castle.zip". A filename tag with a slash or backslash is refused, and the URL is used in its
    // place. The same check follows the decoding, so %5C turns into a backslash and leaves no
    // name. The ftp address is not kept among the urls, which makes b.zip the first.
    struct TCase {
        QByteArray Members;
        QString FileName;
    } cases[] = {
        {R"("urls": ["https://example.org/files/The%20Castle.zip?x=1", "https://example.org/other.zip"])",
         "The Castle.zip"},
        {R"("urls": ["https://example.org/a.zip"], "tags": ["filename=..\\..\\evil.zip"])", "a.zip"},
        {R"("urls": ["https://example.org/a.zip"], "tags": ["filename=sub/evil.zip"])", "a.zip"},
        {R"("urls": ["https://example.org/a%5C..%5Cevil.zip"])", ""},
        {R"("urls": ["https://example.org/folder/"])", ""},
        {R"("urls": ["ftp://example.org/a.zip", "https://example.org/b.zip"])", "b.zip"},
        {R"("urls": "https://example.org/a.zip")", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OnlyRelease(OneRecord(c.Members)).FileName, c.FileName) << c.Members.constData();
}

TEST(JsonCatalogue, ValuesOfTheWrongTypeCountAsAbsent)
{
    const TRelease release = OnlyRelease(OneRecord(R"(
        "bytes": "12", "description": ["x"], "notes": "a note", "files": ["a.bsp"], "install": "{base}/id1/",
        "urls": {"a": "https://example.org/a.zip"}, "tags": "title=x")"));
    // A size of -1 means that none is known.
    EXPECT_EQ(release.Bytes, -1);
    EXPECT_EQ(release.MaxBytes, -1);
    EXPECT_TRUE(release.DescriptionHtml.isEmpty());
    EXPECT_TRUE(release.NotesHtml.isEmpty());
    EXPECT_TRUE(release.Files.isEmpty());
    EXPECT_TRUE(release.ExtractBase.isEmpty());
    EXPECT_TRUE(release.Urls.isEmpty());
    EXPECT_TRUE(release.Tags.isEmpty());
    EXPECT_TRUE(release.Title.isEmpty());

    // A negative number, a fraction and a number too large for the field count as absent too, not
    // as rounded or clamped sizes.
    for (const QByteArray bytes : {"-5", "1.5", "1e300"})
        EXPECT_EQ(OnlyRelease(OneRecord("\"bytes\": " + bytes)).Bytes, -1) << bytes.constData();
    // Zero is a size of its own and must not be mistaken for an unknown one.
    EXPECT_EQ(OnlyRelease(OneRecord("\"bytes\": 0")).Bytes, 0);
}

TEST(JsonCatalogue, TagsThatNameOtherThingsAreTakenOnlyInSafeForms)
{
    // The raw string is closed and opened again to splice in 64 letters g: the right length for a
    // checksum, but no hexadecimal digits.
    const TRelease release = OnlyRelease(OneRecord(R"("tags": [
        "dependency=../quoth", "dependency=/abs", "dependency=ok_mod", "depends=1234", "depends=)" +
                                                   QByteArray(64, 'g') + R"(", "release_date=2021-02-30",
        "release_date=21-02-03", "release_date=2021-02-03"])"));
    EXPECT_EQ(release.DependencyFolders, QStringList({"ok_mod"}));
    EXPECT_TRUE(release.Requires.isEmpty());
    // An impossible or misspelt date does not stop a later good one.
    EXPECT_EQ(release.Date, QDate(2021, 2, 3));
    // Tags refused for their fields still stay in the list: three dependency, two depends and
    // three release_date make 8.
    EXPECT_EQ(release.Tags.size(), 8);
}

TEST(JsonCatalogue, RecordsWithoutAGoodChecksumOrOfTheWrongShapeAreSkipped)
{
    const QByteArray good = "{\"sha256\": \"" + CastleSha256 + "\", \"tags\": [\"title=Good\"]}";
    const QByteArray other = "{\"sha256\": \"" + QuothSha256 + "\", \"tags\": [\"title=Other\"]}";
    // The checksum must be exactly 64 hexadecimal digits: 63, 65, a g at the end and a leading
    // blank all fail. The last record is well formed but repeats the checksum of the good one in
    // lower case, so the comparison ignores case and the first record stays.
    const QByteArray skipped[] = {
        "5",
        "\"text\"",
        "null",
        "[]",
        "{}",
        "{\"sha256\": 5}",
        "{\"sha256\": \"" + CastleSha256.left(63) + "\"}",
        "{\"sha256\": \"" + CastleSha256 + "0\"}",
        "{\"sha256\": \"" + CastleSha256.left(63) + "g\"}",
        "{\"sha256\": \" " + CastleSha256.left(63) + "\"}",
        "{\"sha256\": \"" + CastleSha256.toLower() + "\", \"tags\": [\"title=Repeated\"]}",
    };
    // Each bad record stands between two good ones, so reading must go on after it and keep the
    // order.
    for (const QByteArray& record : skipped) {
        const TCatalogueReading reading = ReadCatalogue("[" + good + ", " + record + ", " + other + "]");
        EXPECT_EQ(reading.Error, QString()) << record.constData();
        // Asserted because the lines below index both releases.
        ASSERT_EQ(reading.Releases.size(), 2) << record.constData();
        EXPECT_EQ(reading.Releases[0].Title, "Good");
        EXPECT_EQ(reading.Releases[1].Title, "Other") << record.constData();
    }
}

TEST(JsonCatalogue, EscapesAndCharactersBeyondAsciiReadAsTheTextTheyStandFor)
{
    // The first member's name is written with an escape and still reads as tags; of two members
    // with that name the first counts. The value mixes escapes, among them a surrogate pair that
    // makes one character, with raw UTF-8 bytes. The file's empty object is enough to list it.
    const TRelease release = OnlyRelease(OneRecord(
        "\"t\\u0061gs\": [\"title=\\\"Caf\\u00e9\\\" \\ud83d\\ude00\\n\\t\\/\\\\ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"],"
        "\"tags\": [\"title=Second member of that name\"], \"files\": {\"caf\\u00e9/\xC3\xA9.bsp\": {}}"));
    EXPECT_EQ(release.Title,
              QString::fromUtf8("\"Caf\xC3\xA9\" \xF0\x9F\x98\x80\n\t/\\ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
    ASSERT_EQ(release.Files.size(), 1);
    EXPECT_EQ(release.Files[0].Path, QString::fromUtf8("caf\xC3\xA9/\xC3\xA9.bsp"));
}

TEST(JsonCatalogue, AnEmptyListIsACatalogueWithoutReleases)
{
    // Blanks, tabs and line breaks are allowed round and inside the brackets. No releases is a
    // valid result here, told from a failed reading by the empty Error.
    const TCatalogueReading reading = ReadCatalogue(" \r\n\t[ ]\n");
    EXPECT_EQ(reading.Error, QString());
    EXPECT_TRUE(reading.Releases.isEmpty());
}

}   // namespace
