#pragma once
// Which releases an install brings, and in which order: everything the wanted release needs that is not there
// yet, each once, what is needed before what needs it.

#include "catalogue/Release.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct TInstallOrder {
    QVector<const TRelease*> Chain;   // what is needed first, the wanted release last; each release once
    // One sentence each: a release needed that the catalogue does not list, a game folder needed that no release
    // provides, releases that need each other (installed in the order the chain states).
    QStringList Problems;
};

// The releases wanted needs, by the Ids its record requires and by the game folders it names (provided by the
// release that plays in that folder), found in releases through indexOfId; installed(id) and folderPresent(folder)
// say what is there already and is not installed again.
TInstallOrder InstallOrder(const TRelease& wanted, const QVector<TRelease>& releases,
                           const QHash<QString, qsizetype>& indexOfId,
                           const std::function<bool(const QString& id)>& installed,
                           const std::function<bool(const QString& folder)>& folderPresent);

// What the player knows a release by: its title, else its file name.
QString ReleaseName(const TRelease& release);
