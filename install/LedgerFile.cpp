/*
 * Reads and writes the ledgers of all Quake folders as one JSON file and finds the ledger of one
 * folder. Load goes on past entries it does not understand, but notes a sentence in FError and has
 * the old file set aside by the next Save. Ledger gives out a copy, so a change to it reaches the
 * file only after SetLedger and then Save. Folders are matched by their FolderKey, not by the text
 * of their paths.
 */
#include "install/LedgerFile.h"

#include "filesystem/AtomicSave.h"
#include "install/FolderKey.h"
#include "install/LedgerJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <stdexcept>

namespace {

// 1: one list of releases, for whatever Quake folder was chosen. 2: a list per Quake folder, the files' origins
// and backups, and what each release needs.
constexpr int kFirstVersion = 1;
// Bytes writes this version whatever was loaded, so a file of the first version is converted by
// the first Save, its entries under "unplaced" if no folder has claimed them.
constexpr int kVersion = 2;

// The releases of the array; skipped is set when one of them is not understood.
QVector<TInstalledRelease> ReleasesFrom(const QJsonValue& value, bool& skipped)
{
    QVector<TInstalledRelease> releases;
    for (const QJsonValue entry : value.toArray()) {
        std::optional<TInstalledRelease> release = ReleaseFromJson(entry);
        if (!release) {
            // The flag is set here but not cleared, so one flag gathers the outcome of several
            // calls.
            skipped = true;
            continue;
        }
        // One entry per Id, the later in place of the earlier, as the ledger keeps them.
        releases.removeIf([&](const TInstalledRelease& other) { return other.Id == release->Id; });
        releases.append(std::move(*release));
    }
    return releases;
}

QJsonArray ToJson(const QVector<TInstalledRelease>& releases)
{
    QJsonArray array;
    for (const TInstalledRelease& release : releases)
        array.append(ReleaseToJson(release));
    return array;
}

}   // namespace

TLedgerFile TLedgerFile::Load(const QString& path)
{
    TLedgerFile ledgers;
    QFile file(path);
    if (!file.exists())
        return ledgers;
    // Notes the error and returns a copy of ledgers. The early exits return that copy, which has
    // no releases yet; the last call ignores it, since ledgers then holds the entries that were
    // understood.
    const auto fail = [&](const QString& sentence) {
        ledgers.FError = sentence.arg(path);
        ledgers.FSetAsideOnSave = true;
        return ledgers;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Install", "The list of installed releases \"%1\" cannot be read."));
    if (file.size() > kMaxBytes)
        return fail(
            QCoreApplication::translate("Install", "The list of installed releases \"%1\" is too large to be one."));
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QCoreApplication::translate(
            "Install", "The list of installed releases \"%1\" is not a list of installed releases."));
    // A version that is missing or not a whole number becomes -1, which matches neither known
    // version.
    const int version = root.value(QLatin1String("version")).toInt(-1);
    const QString list = version == kFirstVersion ? QStringLiteral("releases") : QStringLiteral("folders");
    if ((version != kFirstVersion && version != kVersion) || !root.value(list).isArray())
        return fail(QCoreApplication::translate(
            "Install", "The list of installed releases \"%1\" has a version this Ostryx does not read."));

    bool skipped = false;
    if (version == kFirstVersion) {
        ledgers.FUnplaced = ReleasesFrom(root.value(list), skipped);
    } else {
        for (const QJsonValue value : root.value(list).toArray()) {
            const QJsonObject folder = value.toObject();
            const QJsonValue quakeFolder = folder.value(QLatin1String("quakeFolder"));
            const QJsonValue transaction = folder.value(QLatin1String("transaction"));
            if (!quakeFolder.isString() || quakeFolder.toString().isEmpty() || !transaction.isString() ||
                !folder.value(QLatin1String("releases")).isArray()) {
                // The folder is left out with all its releases while the others are still read. An
                // empty transaction is accepted, as a ledger has one until a token is set.
                skipped = true;
                continue;
            }
            TInstalledLedger ledger(quakeFolder.toString());
            ledger.SetTransaction(transaction.toString());
            for (TInstalledRelease& release : ReleasesFrom(folder.value(QLatin1String("releases")), skipped))
                ledger.Add(std::move(release));
            // Two entries with the same FolderKey are not merged: the later takes the place of the
            // earlier, releases included.
            ledgers.SetLedger(ledger);
        }
        // Bytes leaves this key out when nothing is unplaced; a missing value reads as an empty
        // list and does not set skipped.
        ledgers.FUnplaced = ReleasesFrom(root.value(QLatin1String("unplaced")), skipped);
    }
    if (skipped)
        fail(QCoreApplication::translate(
            "Install",
            "The list of installed releases \"%1\" has entries that are not understood; they are left out."));
    return ledgers;
}

QByteArray TLedgerFile::Bytes() const
{
    QJsonArray folders;
    for (const TInstalledLedger& ledger : FLedgers)
        folders.append(QJsonObject{{"quakeFolder", ledger.QuakeFolder()},
                                   {"transaction", ledger.Transaction()},
                                   {"releases", ToJson(ledger.Releases())}});
    QJsonObject root{{"version", kVersion}, {"folders", folders}};
    if (!FUnplaced.isEmpty())
        root.insert(QLatin1String("unplaced"), ToJson(FUnplaced));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void TLedgerFile::Save(const QString& path) const
{
    const QByteArray bytes = Bytes();
    // The same limit as in Load: 64 << 20 is 67108864 bytes, and a file of exactly that size
    // passes both checks. Throwing before the save leaves the file on the disk as it was.
    if (bytes.size() > kMaxBytes)
        throw std::runtime_error(
            QCoreApplication::translate("Install",
                                        "The list of installed releases \"%1\" would be too large to be read again.")
                .arg(path)
                .toStdString());
    SaveFileAtomically(
        path, [&](QIODevice& device) { device.write(bytes); },
        FSetAsideOnSave ? path + QStringLiteral(".unreadable") : QString());
    // Not reached when the save throws, so the next attempt still sets the unreadable file aside.
    FSetAsideOnSave = false;
}

qint64 TLedgerFile::SavedSize() const
{
    // Builds the whole JSON just to measure it, so it is not a cheap getter.
    return Bytes().size();
}

TInstalledLedger TLedgerFile::Ledger(const QString& canonicalPath) const
{
    const QString key = FolderKey(canonicalPath);
    for (const TInstalledLedger& ledger : FLedgers) {
        if (FolderKey(ledger.QuakeFolder()) == key)
            return ledger;
    }
    // This new ledger is not in FLedgers yet; SetLedger puts it there.
    return TInstalledLedger(canonicalPath);
}

void TLedgerFile::SetLedger(const TInstalledLedger& ledger)
{
    const QString key = FolderKey(ledger.QuakeFolder());
    for (TInstalledLedger& kept : FLedgers) {
        if (FolderKey(kept.QuakeFolder()) == key) {
            // Replaces the transaction token and the path's spelling along with the releases.
            kept = ledger;
            return;
        }
    }
    FLedgers.append(ledger);
}
