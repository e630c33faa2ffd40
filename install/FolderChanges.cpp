/*
 * Moves files and folders by renaming and keeps a stack of what was done. MoveIn and Move add to
 * FChanges only once the system call has succeeded, and Undo takes entries from its end. The
 * destructor runs Undo unless Keep came first, so an early return in a caller rolls the folder
 * back. FFolders and FMovedFolders are memories that spare MoveIn repeated questions and repeated
 * renames.
 */
#include "install/FolderChanges.h"

#include "filesystem/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QStringList MissingFoldersAbove(const QString& quakeFolder, const QStringList& targets)
{
    QStringList missing;
    QSet<QString> known;   // asked already
    for (const QString& target : targets) {
        // Each slash ends one folder above the target: "id1/maps/a.bsp" asks about "id1", then
        // "id1/maps", and never about the file itself.
        for (qsizetype slash = target.indexOf(u'/'); slash >= 0; slash = target.indexOf(u'/', slash + 1)) {
            const QString folder = target.left(slash);
            if (known.contains(folder))
                continue;
            known.insert(folder);
            if (!FolderExists(quakeFolder + u'/' + folder))
                missing.append(folder);
        }
    }
    // Sorted, a folder comes before those in it.
    std::sort(missing.begin(), missing.end());
    return missing;
}

QStringList MissingFoldersAbove(const QString& path)
{
    QStringList missing;
    for (QString folder = QFileInfo(path).path(); !FolderExists(folder); folder = QFileInfo(folder).path()) {
        // The root is its own parent, so on a drive that does not exist the loop would otherwise
        // never end.
        if (QFileInfo(folder).path() == folder)
            break;   // the root of the file system
        missing.prepend(folder);
    }
    return missing;
}

TFolderChanges::TFolderChanges(const QString& quakeFolder, const QString& stagingFolder)
    : FQuakeFolder(QDir::cleanPath(quakeFolder)), FStagingFolder(QDir::cleanPath(stagingFolder))
{
}

TFolderChanges::~TFolderChanges()
{
    if (!FKept)
        Undo();
}

bool TFolderChanges::MoveIn(const QString& target)
{
    for (const QString& folder : std::as_const(FMovedFolders)) {
        // The size test must come first, as it keeps the index in range. The slash test keeps
        // "mod2/a.bsp" from counting as inside "mod".
        if (target.size() > folder.size() && target[folder.size()] == u'/' && target.startsWith(folder))
            return true;   // moved in with its folder
    }
    // With "mod" missing, the target "mod/maps/a.bsp" renames the staged "mod" itself. The staging
    // folder must therefore be complete before the first call.
    const QString missing = MissingFolderAbove(target);
    const QString moving = missing.isEmpty() ? target : missing;
    const QString from = FStagingFolder + u'/' + moving;
    const QString path = FQuakeFolder + u'/' + moving;
    if (!QDir().rename(from, path))
        return Fail(
            QCoreApplication::translate("Install", "Unable to create \"%1\".").arg(QDir::toNativeSeparators(path)));
    FChanges.append(TChange{TKind::MovedIn, path, from});
    if (!missing.isEmpty())
        FMovedFolders.append(missing);
    return true;
}

bool TFolderChanges::Move(const QString& from, const QString& to)
{
    // Folders made before a failure here are already recorded, so Undo removes them too.
    if (!MakeFoldersAbove(to))
        return false;
    if (!QFile::rename(from, to))
        return Fail(QCoreApplication::translate("Install", "Unable to move \"%1\" to \"%2\".")
                        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
    FChanges.append(TChange{TKind::Moved, to, from});
    return true;
}

QString TFolderChanges::Undo()
{
    // Undoing can take away folders that both memories hold as present.
    FFolders.clear();
    FMovedFolders.clear();
    QStringList left;
    while (!FChanges.isEmpty()) {
        // The entry leaves the list even when it cannot be undone, so a second Undo does not try
        // it again.
        const TChange change = FChanges.takeLast();
        bool undone = false;
        switch (change.Kind) {
        case TKind::MadeFolder:
            // rmdir takes only an empty folder; the files moved into it later were undone earlier.
            undone = QDir().rmdir(change.Path);
            break;
        case TKind::MovedIn:
            undone = QDir().rename(change.Path, change.From);
            break;
        case TKind::Moved:
            undone = QFile::rename(change.Path, change.From);
            break;
        }
        if (!undone)
            left.append(QDir::toNativeSeparators(change.Kind == TKind::Moved ? change.From : change.Path));
    }
    if (left.isEmpty())
        return QString();
    return QCoreApplication::translate("Install", "These could not be put back as they were: %1.")
        .arg(left.join(QLatin1String(", ")));
}

QString TFolderChanges::MissingFolderAbove(const QString& target)
{
    for (qsizetype slash = target.indexOf(u'/'); slash >= 0; slash = target.indexOf(u'/', slash + 1)) {
        QString folder = target.left(slash);
        // Only folders that exist are remembered; a missing one is about to be moved in.
        if (FFolders.contains(folder))
            continue;
        if (!FolderExists(FQuakeFolder + u'/' + folder))
            return folder;
        FFolders.insert(folder);
    }
    return QString();
}

bool TFolderChanges::MakeFoldersAbove(const QString& path)
{
    // From the top down, so that each folder made is recorded after the one it is in.
    for (const QString& folder : MissingFoldersAbove(path)) {
        // mkdir makes a single level and needs the parent to be there.
        if (!QDir().mkdir(folder))
            return Fail(QCoreApplication::translate("Install", "Unable to create folder \"%1\".")
                            .arg(QDir::toNativeSeparators(folder)));
        FChanges.append(TChange{TKind::MadeFolder, folder, {}});
    }
    return true;
}

bool TFolderChanges::Fail(const QString& sentence)
{
    FError = sentence;
    return false;
}
