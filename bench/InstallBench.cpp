/*
 * Times a release's whole install against a bare extraction of the same zip, and takes the
 * install's peak memory. WriteReleaseZip makes the zip together with the record that describes it,
 * and that record later serves as the yardstick for the baseline's hashes too. Peak memory is
 * taken first, around a single install, and the timed comparison follows. Any result that differs
 * from the record throws, so no figures are given for a failed install.
 */
#include "bench/InstallBench.h"

#include "bench/BaselineUnzip.h"
#include "checksum/FileHash.h"
#include "install/FolderRecord.h"
#include "tests/support/ZipWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Map-like data: stretches of noise among stretches of repeated structure, which deflate halves or so.
QByteArray MapLikeBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int at = 0; at < size; at += 4) {
        const quint32 word = random.generate();
        // The top four bits run from 0 to 15, so about 7 words in 16 become noise. The others
        // repeat one byte through a stretch of 1,024: at offset 5,000 it is 5,000 >> 10 = 4.
        const bool noise = (word >> 28) < 7;
        // The second test matters when size is no multiple of 4: with 6 bytes, the second word
        // fills only two.
        for (int k = 0; k < 4 && at + k < size; ++k)
            bytes[at + k] = noise ? char(word >> (8 * k)) : char(at >> 10);
    }
    return bytes;
}

// Writes the zip and gives the record that installs it: its checksum and every file's hash.
TRelease WriteReleaseZip(const QString& zipPath, int files, int fileBytes)
{
    TRelease release;
    release.ExtractBase = QStringLiteral("{base}/id1/");
    QList<TZipItem> items;
    // The fixed seed gives the files the same contents each time the benchmark is run.
    QRandomGenerator random(20);
    for (int file = 0; file < files; ++file) {
        const QString name = QStringLiteral("maps/bench%1.bsp").arg(file, 3, 10, QChar(u'0'));
        items.append(ZipFile(name, MapLikeBytes(random, fileBytes)));
        release.Files.append(TReleaseFile{
            name, fileBytes, QCryptographicHash::hash(items.last().Bytes, QCryptographicHash::Sha256).toHex()});
    }
    WriteZip(zipPath, items);
    // Taken only now, because the checksum covers the finished zip.
    release.Checksum = FileChecksum(zipPath, TChecksumKind::Sha256);
    release.Id = QString::fromLatin1(release.Checksum);
    return release;
}

}   // namespace

TInstallFigures RunInstallBench(int files, int fileBytes, int runs)
{
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString zipPath = work.filePath(QStringLiteral("release.zip"));
    const TRelease release = WriteReleaseZip(zipPath, files, fileBytes);
    const QString target = work.filePath(QStringLiteral("quake"));
    const QString state = work.filePath(QStringLiteral("state"));
    // Each run starts from the same place: an empty Quake folder whose record, opened as the catalogue window
    // opens it, lists nothing.
    std::optional<TFolderRecord> record;
    const auto freshTarget = [&] {
        // The old record is let go before the state folder it was opened on is removed.
        record.reset();
        QDir(target).removeRecursively();
        QDir(state).removeRecursively();
        if (!QDir().mkpath(target))
            throw std::runtime_error("cannot make the install folder");
        record = TFolderRecord::Open(state, target);
    };
    // As the player's install runs: the preview, then the install with its checks, journal and ledger.
    const auto install = [&] {
        // The target folder starts empty, so a conflict here is a failure, and the install below
        // can do with default decisions.
        const TInstallPreview preview = record->Preview(zipPath, &release);
        if (!preview.Error.isEmpty() || preview.Targets.size() != files || !preview.Conflicts.isEmpty())
            throw std::runtime_error("the preview failed: " + preview.Error.toStdString());
        const TInstallOutcome outcome = record->Install(zipPath, &release, TInstallDecisions(), TJobCallbacks());
        if (outcome.End != TChangeEnd::Ok || outcome.Installed.Files.size() != files)
            throw std::runtime_error("the install failed: " + outcome.Error.toStdString());
    };

    TInstallFigures figures;
    figures.ZipMiB = double(QFileInfo(zipPath).size()) / (1 << 20);
    freshTarget();
    // Making the zip held all its files in memory, so the peak is reset before the install is
    // measured.
    ResetPeakMemory();
    figures.PeakBeforeMiB = PeakMemoryMiB();
    install();
    figures.PeakDuringMiB = PeakMemoryMiB();
    // The install just measured has filled the folder, so it is emptied again before the timed
    // runs.
    freshTarget();

    TUnzipped unzipped;
    figures.Time = CompareMedians(
        runs, install, [&] { unzipped = BaselineUnzip(zipPath, target); }, freshTarget);
    // Both factors are widened before multiplying, as the product can exceed an int: 600 files of
    // 4 MiB make 2,516,582,400 bytes.
    if (unzipped.Bytes != std::size_t(files) * std::size_t(fileBytes) || unzipped.ZipSha256 != release.Checksum)
        throw std::runtime_error("the baseline extraction wrote " + std::to_string(unzipped.Bytes) + " bytes");
    // Hashes are matched by position, which holds because WriteReleaseZip appends the zip's items
    // and the record's files in the same order.
    for (int file = 0; file < files; ++file) {
        if (unzipped.FileSha256[std::size_t(file)] != release.Files[file].Sha256)
            throw std::runtime_error("the baseline extraction hashed a file wrongly");
    }
    return figures;
}
