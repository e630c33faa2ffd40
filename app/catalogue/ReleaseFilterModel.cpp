/*
 * Hides rows that the typed text does not match and sorts by the source's SortRole values,
 * refiltering whenever the search or the text changes.
 */
#include "app/catalogue/ReleaseFilterModel.h"

#include "app/catalogue/ReleaseTableModel.h"

TReleaseFilterModel::TReleaseFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(TReleaseTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void TReleaseFilterModel::SetSearch(std::shared_ptr<const TReleaseSearch> search)
{
    FSearch = std::move(search);
    invalidateFilter();
}

void TReleaseFilterModel::SetTyped(const QString& typed)
{
    FTyped = typed;
    invalidateFilter();
}

bool TReleaseFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Until a search is set, every row passes.
    return !FSearch || FSearch->Matches(sourceRow, FTyped);
}
