/*
 * Turns a journal into compact JSON and back. Writing saves the JSON atomically and then syncs the
 * folder; reading goes from file to document to JournalFrom, which checks the values before a
 * TJournal is built. Reading is all or nothing: one bad move, path or release refuses the whole
 * journal, since a part of it would not tell everything the change touched. Both directions spell
 * out the same keys, so a key changed in one must change in the other.
 */
#include "install/Journal.h"

#include "filesystem/AtomicSave.h"
#include "filesystem/FileSystem.h"
#include "install/LedgerJson.h"
#include "install/RecordPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

// JournalFrom accepts this number only, so once it is raised, a journal left with the old number
// is reported as unreadable.
constexpr int kVersion = 1;
// A journal lists each file of one release once or twice: far below this.
constexpr qint64 kMaxBytes = qint64(64) << 20;

QJsonArray MovesToJson(const QVector<TJournalMove>& moves)
{
    QJsonArray array;
    for (const TJournalMove& move : moves) {
        QJsonObject object{{"target", move.Target}};
        // An empty hash or backup is left out rather than written as "", which MovesFrom would
        // refuse as neither a hash nor a path.
        if (!move.Sha256.isEmpty())
            object.insert(QLatin1String("sha256"), QString::fromLatin1(move.Sha256));
        if (!move.Backup.isEmpty())
            object.insert(QLatin1String("backup"), move.Backup);
        array.append(object);
    }
    return array;
}

std::optional<QVector<TJournalMove>> MovesFrom(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QVector<TJournalMove> moves;
    for (const QJsonValue entry : value.toArray()) {
        const QJsonObject object = entry.toObject();
        const std::optional<QString> target = PathValue(object.value(QLatin1String("target")));
        const QJsonValue sha256 = object.value(QLatin1String("sha256"));
        const QJsonValue backup = object.value(QLatin1String("backup"));
        // The target must be there. The hash and the backup may be missing, but when present they
        // must be valid; a JSON null counts as present and is refused.
        if (!target || !(sha256.isUndefined() || Sha256Value(sha256)) || !(backup.isUndefined() || PathValue(backup)))
            return std::nullopt;
        moves.append(TJournalMove{*target, sha256.toString().toLatin1(), backup.toString()});
    }
    return moves;
}

std::optional<QStringList> PathsFrom(const QJsonValue& value)
{
    // An empty array is a valid list but a missing value is not, so the key is needed even when
    // there are no folders.
    if (!value.isArray())
        return std::nullopt;
    QStringList paths;
    for (const QJsonValue entry : value.toArray()) {
        const std::optional<QString> path = PathValue(entry);
        if (!path)
            return std::nullopt;
        paths.append(*path);
    }
    return paths;
}

std::optional<TJournal> JournalFrom(const QJsonObject& root)
{
    const QString kind = root.value(QLatin1String("kind")).toString();
    const QJsonValue transaction = root.value(QLatin1String("transaction"));
    const QString staging = root.value(QLatin1String("staging")).toString();
    const QJsonValue staged = root.value(QLatin1String("staged"));
    const std::optional<TInstalledRelease> release = ReleaseFromJson(root.value(QLatin1String("release")));
    const std::optional<QVector<TJournalMove>> moves = MovesFrom(root.value(QLatin1String("moves")));
    const std::optional<QVector<TJournalMove>> restores = MovesFrom(root.value(QLatin1String("restores")));
    const std::optional<QStringList> folders = PathsFrom(root.value(QLatin1String("folders")));
    const std::optional<QStringList> backupFolders = PathsFrom(root.value(QLatin1String("backupFolders")));
    // A missing or fractional version reads as -1 and is refused. The transaction may not be empty
    // because a ledger with no change recorded carries an empty token, which would then look like
    // a match.
    if (root.value(QLatin1String("version")).toInt(-1) != kVersion ||
        (kind != QLatin1String("install") && kind != QLatin1String("uninstall")) || !transaction.isString() ||
        transaction.toString().isEmpty() || !IsStagingName(staging) || !staged.isBool() || !release || !moves ||
        !restores || !folders || !backupFolders)
        return std::nullopt;
    return TJournal{.Kind = kind == QLatin1String("install") ? TJournalKind::Install : TJournalKind::Uninstall,
                    .Transaction = transaction.toString(),
                    .Staging = staging,
                    .Staged = staged.toBool(),
                    .Release = *release,
                    .Moves = *moves,
                    .Restores = *restores,
                    .Folders = *folders,
                    .BackupFolders = *backupFolders};
}

}   // namespace

void SaveJournal(const QString& path, const TJournal& journal)
{
    const QJsonObject root{
        {"version", kVersion},
        {"kind", journal.Kind == TJournalKind::Install ? "install" : "uninstall"},
        {"transaction", journal.Transaction},
        {"staging", journal.Staging},
        {"staged", journal.Staged},
        {"release", ReleaseToJson(journal.Release)},
        {"moves", MovesToJson(journal.Moves)},
        {"restores", MovesToJson(journal.Restores)},
        {"folders", QJsonArray::fromStringList(journal.Folders)},
        {"backupFolders", QJsonArray::fromStringList(journal.BackupFolders)},
    };
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // The file's contents reach the disk before it takes its name; the folder's entry for that name follows.
    SaveFileAtomically(path, [&](QIODevice& device) { device.write(bytes); });
    // A failure here throws although the file already has its name, so the exception does not mean
    // that there is no journal at path.
    if (!SyncFolder(QFileInfo(path).absolutePath()))
        throw std::runtime_error(
            QCoreApplication::translate("Settings", "Unable to create file \"%1\"").arg(path).toStdString());
}

std::optional<TJournal> LoadJournal(const QString& path, QString& error)
{
    error.clear();
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    std::optional<TJournal> journal;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxBytes) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (parseError.error == QJsonParseError::NoError && document.isObject())
            journal = JournalFrom(document.object());
    }
    // A file that does not open, is too large, is not a JSON object or is refused by JournalFrom
    // ends here with the same sentence. An absent file has returned earlier with error empty,
    // which is how the caller tells the two cases apart.
    if (!journal)
        error = QCoreApplication::translate("Install", "The note of an unfinished change \"%1\" cannot be read.")
                    .arg(QDir::toNativeSeparators(path));
    return journal;
}
