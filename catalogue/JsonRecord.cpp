/*
 * Builds a release from one JSON object in a single pass over the shared reader. ReadJsonRecord
 * makes a fresh TJsonRecordReader, whose Read sends each known member to a helper that fills
 * FRelease, and settles what depends on several members once the object has ended. What the bool
 * helpers return tells only whether the document still reads: an unusable value gives true and
 * leaves a default, while false stops the walk at every level. Each path must therefore consume
 * its value exactly once, by a Read call or SkipValue.
 */
#include "catalogue/JsonRecord.h"

#include "catalogue/RecordText.h"
#include "catalogue/SafeNames.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace {

using TKind = TJsonReader::TKind;

constexpr qsizetype Sha256Digits = 64;

// The value as text when it is a string; passed over otherwise.
bool ReadText(TJsonReader& json, QString& text)
{
    if (json.Next() != TKind::String)
        return json.SkipValue();
    TJsonString string;
    if (!json.ReadString(string))
        return false;
    text = string.Text();
    return true;
}

// A size in bytes, or -1 when the value is no whole number.
bool ReadByteCount(TJsonReader& json, qint64& count)
{
    // Set before the type is known, so a string or null also ends as -1. 12.5 is read as a number
    // but gives no whole count, hence -1 too.
    count = -1;
    if (json.Next() != TKind::Number)
        return json.SkipValue();
    std::optional<qint64> wholeCount;
    if (!json.ReadNumber(&wholeCount))
        return false;
    count = wholeCount.value_or(-1);
    return true;
}

// A string that is not 64 hex digits empties hex, a value of another type leaves it as it was, and
// both return true; false means the document failed.
bool ReadHex(TJsonReader& json, QByteArray& hex)
{
    if (json.Next() != TKind::String)
        return json.SkipValue();
    TJsonString string;
    if (!json.ReadString(string))
        return false;
    // Must outlive the view that Utf8 returns, which may point into it; LowerHex gives back bytes
    // of its own.
    QByteArray buffer;
    hex = LowerHex(string.Utf8(buffer), Sha256Digits).value_or(QByteArray());
    return true;
}

// use(const TJsonString&) for each string of an array; other elements, or a value that is no array, are passed
// over.
template <typename TUse>
bool ReadEachString(TJsonReader& json, TUse&& use)
{
    if (json.Next() != TKind::Array)
        return json.SkipValue();
    return json.ReadArray([&] {
        if (json.Next() != TKind::String)
            return json.SkipValue();
        TJsonString string;
        if (!json.ReadString(string))
            return false;
        use(string);
        return true;
    });
}

// use(const TJsonString& key) reads or passes over each member's value; a value that is no object is passed over.
template <typename TUse>
bool ReadEachMember(TJsonReader& json, TUse&& use)
{
    if (json.Next() != TKind::Object)
        return json.SkipValue();
    return json.ReadObject(use);
}

class TJsonRecordReader {
public:
    explicit TJsonRecordReader(TJsonReader& json) : FJson(json) {}

    std::optional<TRelease> Read()
    {
        if (FJson.Next() != TKind::Object) {
            FJson.SkipValue();
            return std::nullopt;
        }
        // Indexed by TMember, so Members needs a row for each enumerator: its length sets the size
        // here.
        std::array<bool, std::size(Members)> seen{};
        const bool read = FJson.ReadObject([&](const TJsonString& key) {
            QByteArray buffer;
            const QByteArrayView name = key.Utf8(buffer);
            const auto member = std::find_if(std::begin(Members), std::end(Members),
                                             [&](const TMemberName& known) { return known.Name == name; });
            // A member counts as seen before its value is judged: with "sha256": 5 followed by a
            // valid "sha256", the second is skipped and the record gives nothing.
            if (member == std::end(Members) || seen[int(member->Member)])
                return FJson.SkipValue();
            seen[int(member->Member)] = true;
            return ReadMember(member->Member);
        });
        // When only the checksum is empty (missing, mistyped or malformed), the object has still
        // been read to its end, so the reader stands ready for the next value.
        if (!read || FRelease.Checksum.isEmpty())
            return std::nullopt;
        // Lowercase, like the entries ApplyTag puts in Requires, so the two can be compared
        // directly.
        FRelease.Id = QString::fromLatin1(FRelease.Checksum);
        FRelease.ChecksumKind = TChecksumKind::Sha256;
        FRelease.MaxBytes = FRelease.Bytes;
        // Waits for the end of the object because tags and urls may come in either order.
        if (FRelease.FileName.isEmpty())
            FRelease.FileName = FFirstUrlFileName;
        // Prefixes "a/", "b/" and "a/b/" become "a/b/", "a/", "b/": the stable sort keeps rules of
        // equal length in document order.
        std::stable_sort(
            FRelease.ExtractMapping.begin(), FRelease.ExtractMapping.end(),
            [](const TExtractRule& a, const TExtractRule& b) { return a.ZipPrefix.size() > b.ZipPrefix.size(); });
        return std::move(FRelease);
    }

private:
    enum class TMember { Sha256, Bytes, Description, Notes, Files, Install, Urls, Tags };
    struct TMemberName {
        QByteArrayView Name;
        TMember Member;
    };
    static constexpr TMemberName Members[] = {
        {"sha256", TMember::Sha256}, {"bytes", TMember::Bytes}, {"description", TMember::Description},
        {"notes", TMember::Notes},   {"files", TMember::Files}, {"install", TMember::Install},
        {"urls", TMember::Urls},     {"tags", TMember::Tags},
    };

    TJsonReader& FJson;
    TRelease FRelease;
    QString FFirstUrlFileName;

    bool ReadMember(TMember member)
    {
        switch (member) {
        case TMember::Sha256:
            return ReadHex(FJson, FRelease.Checksum);
        case TMember::Bytes:
            return ReadByteCount(FJson, FRelease.Bytes);
        case TMember::Description:
            return ReadText(FJson, FRelease.DescriptionHtml);
        case TMember::Notes:
            return ReadEachString(FJson, [&](const TJsonString& note) { FRelease.NotesHtml.append(note.Text()); });
        case TMember::Files:
            return ReadEachMember(FJson, [&](const TJsonString& path) { return ReadFile(path); });
        case TMember::Install:
            return ReadEachMember(FJson, [&](const TJsonString& key) { return ReadInstall(key); });
        case TMember::Urls:
            return ReadEachString(FJson, [&](const TJsonString& url) { AddUrl(url.Text()); });
        case TMember::Tags:
            return ReadEachString(FJson, [&](const TJsonString& tag) { AddTag(tag.Text()); });
        }
        return FJson.SkipValue();
    }

    bool ReadFile(const TJsonString& path)
    {
        if (FJson.Next() != TKind::Object)
            return FJson.SkipValue();
        TReleaseFile file{path.Text(), -1, {}};
        const bool read = FJson.ReadObject([&](const TJsonString& key) {
            QByteArray buffer;
            const QByteArrayView name = key.Utf8(buffer);
            if (name == "bytes")
                return ReadByteCount(FJson, file.Bytes);
            if (name == "sha256")
                return ReadHex(FJson, file.Sha256);
            return FJson.SkipValue();
        });
        // Added only once its object has been read whole; an entry with an empty path is dropped
        // without stopping the record.
        if (read && !file.Path.isEmpty())
            FRelease.Files.append(std::move(file));
        return read;
    }

    bool ReadInstall(const TJsonString& key)
    {
        QByteArray buffer;
        const QByteArrayView name = key.Utf8(buffer);
        if (name == "extract")
            return ReadText(FJson, FRelease.ExtractBase);
        if (name != "extractmapping")
            return FJson.SkipValue();
        return ReadEachMember(FJson, [&](const TJsonString& prefix) {
            const TKind target = FJson.Next();
            // Null is a rule of its own: the prefix gets no target. A number or other type below
            // makes no rule, so the two cases must stay apart.
            if (target == TKind::Null) {
                FRelease.ExtractMapping.append(TExtractRule{prefix.Text(), std::nullopt});
                return FJson.SkipValue();
            }
            if (target != TKind::String)
                return FJson.SkipValue();
            QString text;
            if (!ReadText(FJson, text))
                return false;
            FRelease.ExtractMapping.append(TExtractRule{prefix.Text(), std::move(text)});
            return true;
        });
    }

    void AddUrl(QString text)
    {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
            return;
        // Tested before the append, so only the first accepted URL can supply the name; if its
        // last part is unfit, later URLs are not tried.
        if (FRelease.Urls.isEmpty() && IsSafeFileName(url.fileName()))
            FFirstUrlFileName = url.fileName();
        FRelease.Urls.append(std::move(text));
    }

    void AddTag(QString tag)
    {
        const qsizetype equals = tag.indexOf(u'=');
        // Splits at the first '=', so "commandline=-game a=b" keeps "-game a=b" as its value. Tags
        // without a key are only stored. The views point into tag, so the move must come after.
        if (equals > 0)
            ApplyTag(QStringView(tag).left(equals), QStringView(tag).mid(equals + 1));
        FRelease.Tags.append(std::move(tag));
    }

    // An empty value does not use up the turn: "title=" followed by "title=X" gives X.
    static void SetOnce(QString& member, QStringView value)
    {
        if (member.isEmpty())
            member = value.toString();
    }

    // The tags the launcher acts on; of a tag that should appear once, the first counts.
    void ApplyTag(QStringView key, QStringView value)
    {
        TRelease& release = FRelease;
        if (key == u"title") {
            SetOnce(release.Title, value);
        } else if (key == u"author") {
            release.Authors.append(value.toString());
        } else if (key == u"filename") {
            // A refused name leaves the field empty, so a later "filename" tag may still fill it.
            if (release.FileName.isEmpty() && IsSafeFileName(value))
                release.FileName = value.toString();
        } else if (key == u"type") {
            SetOnce(release.Type, value);
        } else if (key == u"release_date") {
            if (!release.Date.isValid())
                release.Date = IsoDate(value);
        } else if (key == u"zipbasedir") {
            SetOnce(release.ZipBaseDir, value);
        } else if (key == u"commandline") {
            SetOnce(release.CommandLine, value);
        } else if (key == u"startmap") {
            release.StartMaps.append(value.toString());
        } else if (key == u"dependency") {
            if (IsSafeQuakePath(value))
                release.DependencyFolders.append(value.toString());
        } else if (key == u"depends") {
            if (std::optional<QByteArray> sha256 = LowerHex(value, Sha256Digits))
                release.Requires.append(QString::fromLatin1(*sha256));
        }
    }
};

}   // namespace

std::optional<TRelease> ReadJsonRecord(TJsonReader& json)
{
    return TJsonRecordReader(json).Read();
}
