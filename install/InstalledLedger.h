#pragma once
// What Ostryx installed: installed.json beside the settings file, one entry per release with every file it placed
// (and the file's SHA-256) and the folders it created, so that an uninstall removes exactly that.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct TInstalledFile {
    QString Path;   // relative to the Quake folder, '/' separators
    QByteArray Sha256;   // lowercase hex

    friend bool operator==(const TInstalledFile&, const TInstalledFile&) = default;
};

struct TInstalledRelease {
    QString Id;
    QString Title;
    QString GameFolder;
    QVector<TInstalledFile> Files;
    QStringList CreatedFolders;   // relative to the Quake folder, each after the folder it is in

    friend bool operator==(const TInstalledRelease&, const TInstalledRelease&) = default;
};

class TInstalledLedger {
public:
    // The ledger in the file at path; empty when there is no such file. A file that cannot be read, is not a
    // ledger or names a path outside the Quake folder gives what can be trusted of it and says why in Error().
    static TInstalledLedger Load(const QString& path);
    // Writes the ledger so that the file is never half-written; a file Load found unreadable is kept beside it
    // as "<path>.unreadable". Throws std::runtime_error with a sentence naming the file.
    void Save(const QString& path) const;

    // Empty when the ledger was read whole.
    const QString& Error() const { return FError; }
    const QVector<TInstalledRelease>& Releases() const { return FReleases; }
    const TInstalledRelease* Find(const QString& id) const;
    // Adds the release, in place of an entry with the same Id.
    void Add(TInstalledRelease release);
    void Remove(const QString& id);

private:
    QVector<TInstalledRelease> FReleases;
    QString FError;
    // The unreadable file Load met is set aside by the first save only.
    mutable bool FSetAsideOnSave = false;
};
