/*
 * Applies an install's renames and keeps a log of them in FChanges. MoveIn and SetAside append an
 * entry after each step that succeeds, and Undo takes the entries off the end and reverses them.
 * Unless Keep was called, the destructor runs Undo, so leaving early on an error rolls the folder
 * back.
 */
#include "install/FolderChanges.h"

#include "filesystem/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The folder and every folder below it, relative to base.
QStringList FoldersFrom(const QString& base, const QString& folder)
{
    // The part of each found path after the base and folder is appended: base "/q", folder "mod"
    // and "/q/mod/maps" give "mod/maps".
    QStringList folders{folder};
    const QString path = base + u'/' + folder;
    for (QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        folders.append(folder + it.next().mid(path.size()));
    // Sorted, a folder comes before those in it.
    std::sort(folders.begin(), folders.end());
    return folders;
}

}   // namespace

TFolderChanges::TFolderChanges(const QString& quakeFolder, const QString& stagingFolder)
    : FQuakeFolder(QDir::cleanPath(quakeFolder)), FStagingFolder(QDir::cleanPath(stagingFolder))
{
}

// Undo's sentence is lost here; a caller that wants to report what stayed behind calls Undo
// itself.
TFolderChanges::~TFolderChanges()
{
    if (!FKept)
        Undo();
}

bool TFolderChanges::MoveIn(const QString& target)
{
    for (const QString& folder : std::as_const(FMovedFolders)) {
        // The slash test keeps "mod2/a" from passing as a file in "mod", and the size test keeps
        // the index in range.
        if (target.size() > folder.size() && target[folder.size()] == u'/' && target.startsWith(folder))
            return true;   // moved in with its folder
    }
    const QString missing = MissingFolderAbove(target);
    // For "mod/maps/a.bsp", all of "mod" moves when it is missing, "mod/maps" when only that is
    // missing, and just the file when both exist.
    const QString moving = missing.isEmpty() ? target : missing;
    const QString from = FStagingFolder + u'/' + moving;
    const QString path = FQuakeFolder + u'/' + moving;
    if (!QDir().rename(from, path))
        return Fail(
            QCoreApplication::translate("Install", "Unable to create \"%1\".").arg(QDir::toNativeSeparators(path)));
    FChanges.append(TChange{TKind::MovedIn, path, from});
    if (!missing.isEmpty()) {
        FMovedFolders.append(missing);
        FCreatedFolders.append(FoldersFrom(FQuakeFolder, missing));
    }
    return true;
}

bool TFolderChanges::SetAside(const QString& target, const QString& backupPath)
{
    const QString path = FQuakeFolder + u'/' + target;
    // The folders are logged before the file, so Undo takes the file out first and rmdir then
    // finds them empty.
    if (!MakeFoldersAbove(backupPath))
        return false;
    if (!QFile::rename(path, backupPath))
        return Fail(QCoreApplication::translate("Install", "Unable to move \"%1\" to \"%2\".")
                        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backupPath)));
    // Path is where the file is now and From where it was, as for MovedIn, so one rename in Undo
    // serves both kinds.
    FChanges.append(TChange{TKind::SetAside, backupPath, path});
    return true;
}

QString TFolderChanges::Undo()
{
    // What these remember may no longer hold once the folders have moved back.
    FFolders.clear();
    FMovedFolders.clear();
    FCreatedFolders.clear();
    QStringList left;
    while (!FChanges.isEmpty()) {
        // Each entry leaves the log even when its undoing fails, so a second Undo does not try it
        // again.
        const TChange change = FChanges.takeLast();
        const bool undone =
            change.Kind == TKind::MadeFolder ? QDir().rmdir(change.Path) : QDir().rename(change.Path, change.From);
        if (!undone)
            left.append(QDir::toNativeSeparators(change.Kind == TKind::SetAside ? change.From : change.Path));
    }
    if (left.isEmpty())
        return QString();
    return QCoreApplication::translate("Install", "These could not be put back as they were: %1.")
        .arg(left.join(QLatin1String(", ")));
}

QStringList TFolderChanges::CreatedFolders() const
{
    return FCreatedFolders;
}

QString TFolderChanges::MissingFolderAbove(const QString& target)
{
    // Checks from the top down, so the first gap is the topmost. Only folders that exist are
    // remembered; a missing one may still be moved in.
    for (qsizetype slash = target.indexOf(u'/'); slash >= 0; slash = target.indexOf(u'/', slash + 1)) {
        QString folder = target.left(slash);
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
    QStringList missing;
    for (QString folder = QFileInfo(path).path(); !FolderExists(folder); folder = QFileInfo(folder).path()) {
        if (QFileInfo(folder).path() == folder)
            break;   // the root of the file system
        missing.prepend(folder);
    }
    // When one mkdir fails, the folders made before it stay in the log for Undo to remove.
    for (const QString& folder : missing) {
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
