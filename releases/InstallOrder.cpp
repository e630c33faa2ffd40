/*
 * Works out which releases to install for one wanted release, needs first, by walking its
 * requirements depth first. InstallOrder gives a TOrderBuilder the catalogue and the two questions
 * about what is present, calls Add once for the wanted release and then Take, which moves the
 * result out, so a builder serves for one order. Add calls itself for needs found by Id and by
 * game folder, and appends a release only after them. A need that cannot be met becomes a problem
 * sentence and the walk goes on.
 */
#include "releases/InstallOrder.h"

#include "catalogue/StartCommand.h"

#include <QCoreApplication>
#include <QSet>

namespace {

class TOrderBuilder {
public:
    TOrderBuilder(const QVector<TRelease>& releases, const QHash<QString, qsizetype>& indexOfId,
                  const std::function<bool(const QString&)>& installed,
                  const std::function<bool(const QString&)>& folderPresent)
        : FReleases(releases), FIndexOfId(indexOfId), FInstalled(installed), FFolderPresent(folderPresent)
    {
    }

    // Depth first, each release after what it needs; a release met again while its own needs are being gathered
    // closes a cycle, which is named once and not followed.
    void Add(const TRelease& release)
    {
        // Releases are told apart by address, not by Id, so two needs that lead to the same
        // catalogue entry add it once.
        if (FDone.contains(&release))
            return;
        // With A needing B and B needing A, Add(A) calls Add(B), which meets A here and returns; B
        // is appended, then A, and the chain is B, A.
        if (FGathering.contains(&release)) {
            FCycle = true;
            return;
        }
        FGathering.insert(&release);
        for (const QString& id : release.Requires) {
            const auto found = FIndexOfId.constFind(id);
            if (found == FIndexOfId.constEnd())
                FOrder.Problems << QCoreApplication::translate("Releases",
                                                               "%1 needs a release the catalogue does not list (%2).")
                                       .arg(ReleaseName(release), id);
            else if (!FInstalled(id))
                Add(FReleases[*found]);
        }
        for (const QString& folder : release.DependencyFolders) {
            if (FFolderPresent(folder))
                continue;
            if (const TRelease* provider = ProviderOf(folder)) {
                if (!FInstalled(provider->Id))
                    Add(*provider);
            } else {
                FOrder.Problems << QCoreApplication::translate(
                                       "Releases",
                                       "%1 needs the game folder \"%2\", which is not installed and which no release "
                                       "of the catalogue provides.")
                                       .arg(ReleaseName(release), folder);
            }
        }
        FGathering.remove(&release);
        FDone.insert(&release);
        FOrder.Chain.append(&release);
    }

    TInstallOrder Take()
    {
        // Left until the walk is over, because the sentence names the whole chain and not only the
        // releases in the cycle.
        if (FCycle) {
            QStringList names;
            for (const TRelease* release : std::as_const(FOrder.Chain))
                names << ReleaseName(*release);
            FOrder.Problems << QCoreApplication::translate(
                                   "Releases",
                                   "Some of these releases need each other; each is installed once, in this order: %1.")
                                   .arg(names.join(QLatin1String(", ")));
        }
        return std::move(FOrder);
    }

private:
    // The first release of the catalogue that plays in the folder.
    const TRelease* ProviderOf(const QString& folder) const
    {
        // When several releases play in the folder, the one listed first is taken.
        for (const TRelease& other : FReleases) {
            if (ReleaseStartArguments(other).GameFolder.compare(folder, Qt::CaseInsensitive) == 0)
                return &other;
        }
        return nullptr;
    }

    const QVector<TRelease>& FReleases;
    const QHash<QString, qsizetype>& FIndexOfId;
    const std::function<bool(const QString&)>& FInstalled;
    const std::function<bool(const QString&)>& FFolderPresent;
    QSet<const TRelease*> FGathering, FDone;
    bool FCycle = false;
    TInstallOrder FOrder;
};

}   // namespace

TInstallOrder InstallOrder(const TRelease& wanted, const QVector<TRelease>& releases,
                           const QHash<QString, qsizetype>& indexOfId,
                           const std::function<bool(const QString& id)>& installed,
                           const std::function<bool(const QString& folder)>& folderPresent)
{
    // The builder keeps references to these arguments, and the chain it returns points at the
    // releases themselves, so their list must outlive the result.
    TOrderBuilder builder(releases, indexOfId, installed, folderPresent);
    builder.Add(wanted);
    return builder.Take();
}

QString ReleaseName(const TRelease& release)
{
    return release.Title.isEmpty() ? release.FileName : release.Title;
}
