#pragma once
// The changes an install makes to the Quake folder, each one recorded as it succeeds, so that all of them can be
// undone in reverse order: files moved in, files set aside into the backup folder, folders made.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class TFolderChanges {
public:
    explicit TFolderChanges(const QString& quakeFolder);
    // Undoes every change unless Keep() was called.
    ~TFolderChanges();
    TFolderChanges(const TFolderChanges&) = delete;
    TFolderChanges& operator=(const TFolderChanges&) = delete;

    // Moves the staged file to target (relative to the Quake folder), making the folders above it; never
    // replaces what is there. False with Error() set when the system refuses.
    bool MoveIn(const QString& stagedPath, const QString& target);
    // Moves the file at target to backupPath (absolute), making the folders above it.
    bool SetAside(const QString& target, const QString& backupPath);
    // Puts everything back as it was, latest change first; a sentence naming what could not be put back, or empty.
    QString Undo();
    // The changes stay when the object goes.
    void Keep() { FKept = true; }

    const QString& Error() const { return FError; }
    // The folders made in the Quake folder, relative to it, each after the folder it is in.
    QStringList CreatedFolders() const;

private:
    enum class TKind { MovedIn, SetAside, MadeFolder };
    struct TChange {
        TKind Kind;
        QString Path;   // absolute: the file moved in, the file set aside, the folder made
        QString From;   // SetAside: where the file was
    };

    bool MakeFoldersAbove(const QString& path);
    bool Fail(const QString& sentence);

    QString FQuakeFolder;
    QVector<TChange> FChanges;
    QSet<QString> FFolders;   // folders known to exist, so that the files of one folder ask the system once
    QString FError;
    bool FKept = false;
};
