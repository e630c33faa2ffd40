/*
 * Builds a JSON array of made-up releases in which everything follows from the record number, so
 * equal numbers give equal bytes on each run. The document and SyntheticFiles take paths and
 * contents from the same helpers, ZipPath and FileBytes, so files written from the one match the
 * sizes and hashes listed in the other. A change to either helper reaches both, but the install
 * rule in AppendRecord and the target prefix in SyntheticFiles are written separately and must be
 * kept in step.
 */
#include "bench/SyntheticCatalogue.h"

#include <QCryptographicHash>

#include <cstdint>

namespace {

constexpr int kFilesPerRecord = 20;

QByteArray Hex(int n, const char* salt)
{
    return QCryptographicHash::hash(QByteArray::number(n) + salt, QCryptographicHash::Sha256).toHex();
}

bool IsMod(int n)
{
    return n % 3 == 0;
}

// About half the records, in no order the table's sorting follows.
bool IsJamEntry(int n)
{
    // The product wraps at 32 bits and its top bit decides: 1 and 3 give true, while 0, 2, 4 and 5
    // give false.
    return (std::uint32_t(n) * 2654435761u) >> 31;
}

QByteArray Name(int n)
{
    return "release" + QByteArray::number(n);
}

// A zip's own path of file f of record n.
QByteArray ZipPath(int n, int f)
{
    // Record 3, a mod, gives "release3/maps/release3_0.bsp"; record 1 gives "release1_0.txt", then
    // "release1_1.bsp" and so on.
    const QByteArray name = Name(n);
    return IsMod(n) ? name + "/maps/" + name + '_' + QByteArray::number(f) + ".bsp"
                    : name + '_' + QByteArray::number(f) + (f == 0 ? ".txt" : ".bsp");
}

QByteArray FileBytes(int n, int f)
{
    // Both numbers are in the text, so no two files share a hash; record 3's file 0 is 17 bytes
    // eight times, 136 in all.
    return ("release " + QByteArray::number(n) + " file " + QByteArray::number(f) + '\n').repeated(8);
}

void AppendString(QByteArray& json, QByteArrayView text)
{
    // The generated texts hold no quote, backslash or control character.
    json += '"';
    json += text;
    json += '"';
}

void AppendRecord(QByteArray& json, int n)
{
    const QByteArray name = Name(n);
    const QByteArray number = QByteArray::number(n);
    json += "{\"sha256\":";
    AppendString(json, Hex(n, "zip"));
    json += ",\"bytes\":" + QByteArray::number(2000000 + n) + ",\"description\":";
    AppendString(json, SyntheticDescription().toUtf8());
    json += R"(,"notes":["<p>Needs a modern engine.</p>"],"files":{)";
    for (int f = 0; f < kFilesPerRecord; ++f) {
        if (f > 0)
            json += ',';
        const QByteArray bytes = FileBytes(n, f);
        AppendString(json, ZipPath(n, f));
        json += ":{\"bytes\":" + QByteArray::number(bytes.size()) + ",\"sha256\":";
        AppendString(json, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        json += R"(,"timestamp":"2020-01-01T00:00:00"})";
    }
    json += "},\"install\":";
    // A mod's folder maps onto itself, while a map's files go to id1/maps, as the targets in
    // SyntheticFiles assume.
    json += IsMod(n) ? R"({"extractmapping":{"/)" + name + R"(/":"/)" + name + R"(/"}})"
                     : QByteArray(R"({"extract":"{base}/id1/maps/"})");
    json += ",\"urls\":[";
    AppendString(json, "https://www.quaddicted.com/filebase/" + name + ".zip");
    json += ',';
    AppendString(json, "https://mirror.example.org/" + Hex(n, "zip"));
    // The release dates keep to days 1 to 28, valid in any month: record 27 gives 2024-04-28.
    json += "],\"tags\":[";
    const QByteArray tags[] = {
        (IsJamEntry(n) ? "title=Jam entry " : "title=Release number ") + number,
        "author=Author " + QByteArray::number(n % 300),
        "author=Helper " + QByteArray::number(n % 17),
        "filename=" + name + ".zip",
        IsMod(n) ? "type=mod" : "type=map",
        "game=quake",
        "game_mode=singleplayer",
        "release_date=" + QByteArray::number(1997 + n % 28) + '-' +
            QByteArray::number(1 + n % 12).rightJustified(2, '0') + '-' +
            QByteArray::number(1 + n % 28).rightJustified(2, '0'),
        "zipbasedir=" + name + '/',
        "commandline=-game " + name + " -heapsize 256000",
        "startmap=" + name + "_start",
        "link:review=https://example.org/" + name,
    };
    for (const QByteArray& tag : tags) {
        // Finds the first tag by its address, so the loop must bind by reference, not copy.
        if (&tag != tags)
            json += ',';
        AppendString(json, tag);
    }
    json += "]}";
}

}   // namespace

std::vector<TSyntheticFile> SyntheticFiles(int n)
{
    std::vector<TSyntheticFile> files;
    for (int f = 0; f < kFilesPerRecord; ++f) {
        const QString path = QString::fromLatin1(ZipPath(n, f));
        files.push_back(TSyntheticFile{IsMod(n) ? path : QStringLiteral("id1/maps/") + path, FileBytes(n, f)});
    }
    return files;
}

QString SyntheticId(int n)
{
    return QString::fromLatin1(Hex(n, "zip"));
}

QString SyntheticDescription()
{
    return QStringLiteral("<p>A map with <b>many</b> rooms. ").repeated(20) + "</p>";
}

int SyntheticSearchMatches(int records)
{
    int matches = 0;
    // Counts by the rule that picks the titles; six records give 2.
    for (int n = 0; n < records; ++n)
        matches += IsJamEntry(n) ? 1 : 0;
    return matches;
}

QByteArray SyntheticCatalogue(int records)
{
    QByteArray json;
    // Widened before multiplying, as an int would overflow past 238,609 records.
    json.reserve(qsizetype(records) * 9000);
    json += '[';
    for (int n = 0; n < records; ++n) {
        if (n > 0)
            json += ',';
        AppendRecord(json, n);
    }
    json += ']';
    return json;
}
