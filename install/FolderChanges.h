#pragma once
// The changes a transaction makes to the Quake folder, each one noted as it succeeds, so that all of them can be
// undone in reverse order while the process runs: files and new folders moved in from the staging folder, files
// moved aside (into the backup folder or the staging folder) or back, and the folders made for those. What a crash
// leaves is undone from the journal instead (Recovery.h).

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The folders above the targets (relative to the Quake folder) that do not exist, each after the folder it is in:
// those an install makes.
QStringList MissingFoldersAbove(const QString& quakeFolder, const QStringList& targets);
// The folders above path (absolute) that do not exist, each after the folder it is in.
QStringList MissingFoldersAbove(const QString& path);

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
    // Moves the file at from to to (absolute paths), making the folders above to; never replaces what is there.
    // Between file systems the file is copied, then removed.
    bool Move(const QString& from, const QString& to);
    // Puts everything back as it was, latest change first; a sentence naming what could not be put back, or empty.
    QString Undo();
    // The changes stay when the object goes.
    void Keep() { FKept = true; }

    const QString& Error() const { return FError; }

private:
    enum class TKind { MovedIn, Moved, MadeFolder };
    struct TChange {
        TKind Kind;
        QString Path;   // absolute: what moved in, the file moved, the folder made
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
    QSet<QString> FFolders;   // relative folders known to exist, so that the files of one folder ask the system once
    QString FError;
    bool FKept = false;
};
