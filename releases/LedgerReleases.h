#pragma once
// Releases the Quake folder's record knows and the catalogue does not: zips installed by their layout, and releases
// whose record is gone from the catalogue or changed. They are shown and can be played and uninstalled like the
// others.

#include "catalogue/Release.h"
#include "install/InstalledLedger.h"

#include <QHash>
#include <QString>
#include <QVector>

// One release per entry of the ledger whose Id the catalogue does not list, in the ledger's order: its title as
// recorded (an unknown zip's is the zip's name), and its game folder as the command line it plays with.
QVector<TRelease> ReleasesOnlyInLedger(const TInstalledLedger& ledger, const QHash<QString, qsizetype>& catalogue);
