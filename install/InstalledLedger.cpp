/*
 * Looks up, replaces and removes entries in one folder's list of releases, and tells which of them
 * depend on a given one. Ids are compared with their letter case.
 */
#include "install/InstalledLedger.h"

#include <algorithm>

const TInstalledRelease* TInstalledLedger::Find(const QString& id) const
{
    // The pointer leads into the list, so it must not be used after Add or Remove changes it.
    for (const TInstalledRelease& release : FReleases) {
        if (release.Id == id)
            return &release;
    }
    return nullptr;
}

void TInstalledLedger::Add(TInstalledRelease release)
{
    Remove(release.Id);
    FReleases.append(std::move(release));
}

void TInstalledLedger::Remove(const QString& id)
{
    FReleases.removeIf([&](const TInstalledRelease& release) { return release.Id == id; });
}

QVector<TInstalledRelease> TInstalledLedger::ReleasesNeeding(const QString& id) const
{
    const TInstalledRelease* needed = Find(id);
    if (!needed)
        return {};
    // Game folder names ignore letter case, as Quake engines on Windows do.
    const auto created = [&](const QString& folder) {
        return needed->CreatedFolders.contains(folder, Qt::CaseInsensitive);
    };
    QVector<TInstalledRelease> needing;
    for (const TInstalledRelease& release : FReleases) {
        // A release that needs "Quoth" is listed when this one created "quoth", and once only when
        // both conditions hold.
        if (release.Id != id && (release.Requires.contains(id) ||
                                 std::any_of(release.NeededFolders.cbegin(), release.NeededFolders.cend(), created)))
            needing.append(release);
    }
    return needing;
}
