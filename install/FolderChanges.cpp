#include "install/FolderChanges.h"

#include "filesystem/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TFolderChanges::TFolderChanges(const QString& quakeFolder) : FQuakeFolder(QDir::cleanPath(quakeFolder)) {}

TFolderChanges::~TFolderChanges()
{
    if (!FKept)
        Undo();
}

bool TFolderChanges::MoveIn(const QString& stagedPath, const QString& target)
{
    const QString path = FQuakeFolder + u'/' + target;
    if (!MakeFoldersAbove(path))
        return false;
    if (!QFile::rename(stagedPath, path))
        return Fail(QStringLiteral("Unable to create file \"%1\".").arg(QDir::toNativeSeparators(path)));
    FChanges.append(TChange{TKind::MovedIn, path, {}});
    return true;
}

bool TFolderChanges::SetAside(const QString& target, const QString& backupPath)
{
    const QString path = FQuakeFolder + u'/' + target;
    if (!MakeFoldersAbove(backupPath))
        return false;
    if (!QFile::rename(path, backupPath))
        return Fail(QStringLiteral("Unable to move \"%1\" to \"%2\".")
                        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backupPath)));
    FChanges.append(TChange{TKind::SetAside, backupPath, path});
    return true;
}

QString TFolderChanges::Undo()
{
    FFolders.clear();
    QStringList left;
    while (!FChanges.isEmpty()) {
        const TChange change = FChanges.takeLast();
        bool undone = false;
        switch (change.Kind) {
        case TKind::MovedIn:
            undone = QFile::remove(change.Path);
            break;
        case TKind::SetAside:
            undone = QFile::rename(change.Path, change.From);
            break;
        case TKind::MadeFolder:
            undone = QDir().rmdir(change.Path);
            break;
        }
        if (!undone)
            left.append(QDir::toNativeSeparators(change.Kind == TKind::SetAside ? change.From : change.Path));
    }
    if (left.isEmpty())
        return QString();
    return QStringLiteral("These could not be put back as they were: %1.").arg(left.join(QLatin1String(", ")));
}

QStringList TFolderChanges::CreatedFolders() const
{
    const QString quakePrefix = FQuakeFolder + u'/';
    QStringList folders;
    for (const TChange& change : FChanges) {
        if (change.Kind == TKind::MadeFolder && change.Path.startsWith(quakePrefix))
            folders.append(change.Path.mid(quakePrefix.size()));
    }
    return folders;
}

bool TFolderChanges::MakeFoldersAbove(const QString& path)
{
    const QString parent = QFileInfo(path).path();
    if (FFolders.contains(parent))
        return true;
    // From the top down, so that each folder made is recorded after the one it is in.
    QStringList missing;
    for (QString folder = parent; !FolderExists(folder); folder = QFileInfo(folder).path()) {
        if (QFileInfo(folder).path() == folder)
            break;   // the root of the file system
        missing.prepend(folder);
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            return Fail(QStringLiteral("Unable to create folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
        FChanges.append(TChange{TKind::MadeFolder, folder, {}});
    }
    FFolders.insert(parent);
    return true;
}

bool TFolderChanges::Fail(const QString& sentence)
{
    FError = sentence;
    return false;
}
