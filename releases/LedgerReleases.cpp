#include "releases/LedgerReleases.h"

QVector<TRelease> ReleasesOnlyInLedger(const TInstalledLedger& ledger, const QHash<QString, qsizetype>& catalogue)
{
    QVector<TRelease> releases;
    for (const TInstalledRelease& installed : ledger.Releases()) {
        if (catalogue.contains(installed.Id))
            continue;
        TRelease release;
        release.Id = installed.Id;
        release.Title = installed.Title.isEmpty() ? installed.Id : installed.Title;
        // Read back as the game folder to play in, as a record's own command line would be.
        if (!installed.GameFolder.isEmpty())
            release.CommandLine = QStringLiteral("-game \"%1\"").arg(installed.GameFolder);
        releases.append(std::move(release));
    }
    return releases;
}
