#pragma once
// What Ostryx installed into one Quake folder: one entry per release with every file it placed or found in place
// (and the file's SHA-256), the player's files it replaced and where they were kept, the folders it created and
// what it needs, so that an uninstall removes exactly what is Ostryx's and gives back what was the player's.
// LedgerFile.h keeps the ledgers of all Quake folders in one file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

struct TInstalledFile {
    QString Path;   // relative to the Quake folder, '/' separators
    QByteArray Sha256;   // lowercase hex
    // The file was there with this content before the install and no release listed it: the player's, never
    // removed.
    bool Found = false;
    // Where the player's file that this one replaced was kept, relative to the backup folder; empty when none.
    QString Backup{};

    friend bool operator==(const TInstalledFile&, const TInstalledFile&) = default;
};

struct TInstalledRelease {
    QString Id;
    QString Title;
    QString GameFolder;
    QVector<TInstalledFile> Files{};
    QStringList CreatedFolders{};   // relative to the Quake folder, each after the folder it is in
    QStringList Requires{};   // the Ids of the releases it needs
    QStringList NeededFolders{};   // the game folders it needs, e.g. "quoth"

    friend bool operator==(const TInstalledRelease&, const TInstalledRelease&) = default;
};

class TInstalledLedger {
public:
    TInstalledLedger() = default;
    explicit TInstalledLedger(QString quakeFolder) : FQuakeFolder(std::move(quakeFolder)) {}

    // The Quake folder's canonical path.
    const QString& QuakeFolder() const { return FQuakeFolder; }
    // The token of the last change recorded, which tells a finished transaction from one cut short (Journal.h).
    const QString& Transaction() const { return FTransaction; }
    void SetTransaction(const QString& token) { FTransaction = token; }

    const QVector<TInstalledRelease>& Releases() const { return FReleases; }
    const TInstalledRelease* Find(const QString& id) const;
    // Adds the release, in place of an entry with the same Id.
    void Add(TInstalledRelease release);
    void Remove(const QString& id);

    // The other releases that need the release id: those that list its Id among the releases they require, and
    // those that need a game folder it created. Each as recorded, so that they can be named when the catalogue
    // lists them no more.
    QVector<TInstalledRelease> ReleasesNeeding(const QString& id) const;

    friend bool operator==(const TInstalledLedger&, const TInstalledLedger&) = default;

private:
    QString FQuakeFolder;
    QString FTransaction;
    QVector<TInstalledRelease> FReleases;
};
