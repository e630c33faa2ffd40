/*
 * Writes the planned entries into the staging folder one after another, hashing each chunk as it
 * goes, then holds the result against the zip's directory and the release's hashes. A file joins
 * the result only after passing every check, which keeps the list in step with the plan. The first
 * failure or a cancel ends the whole run and leaves what was written for the caller to remove.
 */
#include "install/ZipStaging.h"

#include "checksum/StreamHash.h"
#include "install/EntryPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <vector>

namespace {

// Large enough that the calls per chunk cost nothing beside the inflating and the hashing, small enough that a
// chunk is still in the processor's cache when it is hashed after being written.
constexpr qint64 kChunkBytes = 256 << 10;

// The hashes the record's files list gives, by the entry's name as stored and as a safe path.
QHash<QString, QByteArray> ExpectedHashes(const TRelease* release)
{
    QHash<QString, QByteArray> hashes;
    if (!release)
        return hashes;
    for (const TReleaseFile& file : release->Files) {
        // A file listed without a hash gets no key, and its entry is later accepted on its size
        // alone.
        if (file.Sha256.isEmpty())
            continue;
        // Stored under both spellings, so that a lookup by either finds it; lowercase because it
        // is compared byte for byte with the computed hex.
        hashes.insert(file.Path, file.Sha256.toLower());
        if (const std::optional<QString> path = SafeRelativePath(file.Path))
            hashes.insert(*path, file.Sha256.toLower());
    }
    return hashes;
}

}   // namespace

TStaging StageEntries(const TZipArchive& zip, const TInstallPlan& plan, const TRelease* release,
                      const QString& stagingFolder, const TJobCallbacks& callbacks)
{
    const QHash<QString, QByteArray> expected = ExpectedHashes(release);
    qint64 total = 0;
    for (const TPlacedEntry& placed : plan.Entries)
        total += zip.Entries()[placed.ZipIndex].Size;
    qint64 done = 0;
    const auto cancelled = [&] { return callbacks.Cancelled && callbacks.Cancelled->load(); };

    TStaging staging;
    QSet<QString> madeFolders;
    // One buffer serves all entries. An entry of 600000 bytes arrives as 262144, 262144 and 75712
    // bytes, then a read of 0 ends it.
    std::vector<char> chunk(kChunkBytes);
    for (const TPlacedEntry& placed : plan.Entries) {
        const TZipEntry& entry = zip.Entries()[placed.ZipIndex];
        const auto fail = [&](const QString& sentence) {
            staging.Error = sentence.arg(entry.Name);
            return staging;
        };
        TStagedFile staged;
        TZipEntryReader reader = zip.OpenEntry(placed.ZipIndex);
        if (!reader.IsOpen())
            return fail(QCoreApplication::translate("Install", "The zip's entry \"%1\" cannot be read."));
        const QString path = stagingFolder + u'/' + placed.Target;
        const QString folder = QFileInfo(path).path();
        // A folder that cannot be made is not remembered and not reported here: opening the file
        // in it fails just below and names the entry.
        if (!madeFolders.contains(folder) && QDir().mkpath(folder))
            madeFolders.insert(folder);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(QCoreApplication::translate("Install",
                                                    "The zip's entry \"%1\" cannot be written into the Quake folder."));

        TStreamHash hash(TChecksumKind::Sha256);
        for (;;) {
            // Asked before each chunk, so that a large entry does not hold up a cancel.
            if (cancelled()) {
                staging.Cancelled = true;
                return staging;
            }
            const qint64 got = reader.Read(chunk.data(), kChunkBytes);
            if (got < 0)
                return fail(QCoreApplication::translate("Install", "The zip's entry \"%1\" is damaged."));
            if (got == 0)
                break;
            // A short write counts as a failure too, as on a full disk.
            if (file.write(chunk.data(), got) != got)
                return fail(QCoreApplication::translate(
                    "Install", "The zip's entry \"%1\" cannot be written into the Quake folder."));
            hash.Add(chunk.data(), got);
            staged.Bytes += got;
            done += got;
            if (callbacks.Progress)
                callbacks.Progress(done, total);
        }
        file.close();
        // Looked at after closing, because some write errors only show up then.
        if (file.error() != QFileDevice::NoError)
            return fail(QCoreApplication::translate("Install",
                                                    "The zip's entry \"%1\" cannot be written into the Quake folder."));
        // The reader itself fails on more data than the directory claims; this catches less, such
        // as 900 bytes where 1000 were claimed.
        if (staged.Bytes != entry.Size)
            return fail(QCoreApplication::translate("Install", "The zip's entry \"%1\" is damaged."));
        staged.Sha256 = hash.HexResult();
        // Must come before the comparison: without an expected hash, an empty result would be
        // recorded as the file's.
        if (staged.Sha256.isEmpty())
            return fail(QCoreApplication::translate("Install", "The zip's entry \"%1\" cannot be hashed."));
        // The stored name is tried first, then its safe path. The fallback is evaluated even when
        // the first key matches, so every planned entry needs a name that SafeRelativePath
        // accepts.
        const QByteArray wanted = expected.value(entry.Name, expected.value(*SafeRelativePath(entry.Name)));
        if (!wanted.isEmpty() && wanted != staged.Sha256)
            return fail(
                QCoreApplication::translate("Install", "The zip's entry \"%1\" is not the file the catalogue lists."));
        staging.Files.append(staged);
        if (callbacks.AfterStep)
            callbacks.AfterStep();
    }
    return staging;
}
