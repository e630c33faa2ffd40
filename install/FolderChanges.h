#pragma once
// The changes an install makes to the Quake folder, each one recorded as it succeeds, so that all of them can be
// undone in reverse order: files and new folders moved in from the staging folder, files set aside into the
// backup folder, and the folders made for those.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class TFolderChanges {
public:
    TFolderChanges(const QString& quakeFolder, const QString& stagingFolder);
    // Undoes every change unless Keep() was called.
    ~TFolderChanges();
    TFolderChanges(const TFolderChanges&) = delete;
    TFolderChanges& operator=(const TFolderChanges&) = delete;

    // Moves the file staged at stagingFolder/target to target (both relative); never replaces what is there.
    // When a folder above target does not exist, the topmost such folder moves in whole, with whatever is staged
    // in it: one rename for a new game folder, and its other files are then in place already. False with Error()
    // set when the system refuses.
    bool MoveIn(const QString& target);
    // Moves the file at target to backupPath (absolute), making the folders above it.
    bool SetAside(const QString& target, const QString& backupPath);
    // Puts everything back as it was, latest change first; a sentence naming what could not be put back, or empty.
    QString Undo();
    // The changes stay when the object goes.
    void Keep() { FKept = true; }

    const QString& Error() const { return FError; }
    // The folders that moved in, relative to the Quake folder, each after the folder it is in.
    QStringList CreatedFolders() const;

private:
    enum class TKind { MovedIn, SetAside, MadeFolder };
    struct TChange {
        TKind Kind;
        QString Path;   // absolute: what moved in, the file set aside, the folder made
        QString From;   // where what moved was
    };

    // The topmost folder above target that does not exist, relative; empty when they all do.
    QString MissingFolderAbove(const QString& target);
    bool MakeFoldersAbove(const QString& path);
    bool Fail(const QString& sentence);

    QString FQuakeFolder;
    QString FStagingFolder;
    QVector<TChange> FChanges;
    QStringList FMovedFolders;   // the folders that moved in whole, relative
    QStringList FCreatedFolders;
    QSet<QString> FFolders;   // relative folders known to exist, so that the files of one folder ask the system once
    QString FError;
    bool FKept = false;
};
