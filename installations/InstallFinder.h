#pragma once
// Finds Quake installations in the places where stores, game launchers and distributions put them, for a launcher
// that does not know its Quake directory yet. It only reads, and passes over any file of those programs that it
// cannot read or understand.

#include <QString>
#include <QStringList>

#include <functional>

// Where to look: SystemInstallPlaces() gives this machine's places; tests name folders and registry keys of their own.
struct TInstallPlaces {
#ifdef Q_OS_WIN
    // Reads a text value; key starts with its root key's full name ("HKEY_LOCAL_MACHINE\SOFTWARE\..."). Empty when
    // the key or value is missing or holds no text.
    std::function<QString(const QString& key, const QString& valueName)> ReadRegistry;
    QString ProgramData;   // %ProgramData%
    QStringList FixedDrives;   // the roots of the fixed drives, "C:\"
#else
    QString Home;   // the user's home folder
    QString ConfigHome;   // the user's configuration folder, ~/.config unless XDG_CONFIG_HOME says otherwise
    QStringList DataFolders;   // where distributions install the game's data
#endif
};

TInstallPlaces SystemInstallPlaces();

// Every folder in those places that holds the game (id1/pak0.pak or QuakeEX.kpf, letters A to Z compared without
// case), each once however many paths lead to it: the Steam libraries
// first (a re-release before its classic folder), then the other stores and launchers, then the fixed folders.
QStringList FindQuakeInstallations(const TInstallPlaces& places);

#ifdef Q_OS_WIN
// The registry reader of SystemInstallPlaces(): a REG_SZ or REG_EXPAND_SZ value, as stored.
QString ReadRegistryText(const QString& key, const QString& valueName);
#endif
