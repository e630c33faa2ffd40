#include "app/catalogue/ReleaseFilterModel.h"

#include "app/catalogue/ReleaseTableModel.h"

TReleaseFilterModel::TReleaseFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(TReleaseTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void TReleaseFilterModel::SetSearch(std::shared_ptr<const TReleaseSearch> search,
                                    std::shared_ptr<const TReleaseSearch> following)
{
    FSearch = std::move(search);
    FFollowing = std::move(following);
    invalidateFilter();
}

void TReleaseFilterModel::SetTyped(const QString& typed)
{
    FTyped = typed;
    invalidateFilter();
}

bool TReleaseFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!FSearch)
        return true;
    if (sourceRow < FSearch->Size())
        return FSearch->Matches(sourceRow, FTyped);
    return FFollowing && FFollowing->Matches(sourceRow - FSearch->Size(), FTyped);
}
