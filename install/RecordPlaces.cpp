/*
 * Works out the paths that the records of one Quake folder use, and makes and checks random names;
 * nothing is created on disk. The ledger, the lock and the backup folder are shared within a state
 * folder, while each Quake folder has its own journal.
 */
#include "install/RecordPlaces.h"

#include "install/FolderKey.h"
#include "vocabulary/StagingFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int kStagingDigits = 16;

QString RandomHex(int digits)
{
    // A byte gives two digits, so digits must be even: 16 digits take 8 bytes.
    QByteArray bytes(digits / 2, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

}   // namespace

TRecordPlaces TRecordPlaces::Of(const QString& stateFolder, const QString& quakeFolder)
{
    const QDir state(stateFolder);
    TRecordPlaces places;
    // Resolving links lets two spellings of one folder reach the same journal.
    places.QuakeFolder = QFileInfo(quakeFolder).isDir() ? QFileInfo(quakeFolder).canonicalFilePath() : QString();
    places.StateFolder = stateFolder;
    places.LedgerPath = state.filePath(QStringLiteral("installed.json"));
    const QByteArray key =
        QCryptographicHash::hash(FolderKey(places.QuakeFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    places.JournalPath = state.filePath(QStringLiteral("installed-%1.journal").arg(QString::fromLatin1(key)));
    places.LockPath = state.filePath(QStringLiteral("installed.lock"));
    places.BackupFolder = state.filePath(QStringLiteral("backups"));
    return places;
}

QString NewStagingName()
{
    return kStagingFolderPrefix + RandomHex(kStagingDigits);
}

bool IsStagingName(const QString& name)
{
    // mid gives an empty view for a name shorter than the prefix, so this is fine before the
    // prefix is tested.
    const QStringView digits = QStringView(name).mid(kStagingFolderPrefix.size());
    return name.startsWith(kStagingFolderPrefix) && digits.size() == kStagingDigits &&
           std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

QString NewTransactionToken()
{
    return RandomHex(32);
}
