/*
 * Decides which rows of the release table are seen and in what order. A source row number is also
 * a position in the searches: first those of FSearch, then those of FFollowing, so both must match
 * the table's rows.
 */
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
    // Both searches are replaced before the one invalidateFilter, so no row is tested against a
    // new search paired with an old one.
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
    // Until a search is set, every row passes.
    if (!FSearch)
        return true;
    if (sourceRow < FSearch->Size())
        return FSearch->Matches(sourceRow, FTyped);
    // With 3000 rows in FSearch, source row 3002 is row 2 of FFollowing. Without a following
    // search such rows are hidden.
    return FFollowing && FFollowing->Matches(sourceRow - FSearch->Size(), FTyped);
}

bool TReleaseFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The table sorts every row by date whenever the catalogue comes: a value made and compared per pair of rows
    // costs more than reading the whole document.
    const auto* model = qobject_cast<const TReleaseTableModel*>(sourceModel());
    const int column = left.column();
    if (!model || (column != TReleaseTableModel::DateColumn && column != TReleaseTableModel::SizeColumn))
        return QSortFilterProxyModel::lessThan(left, right);
    // The indexes are the source's, so their rows lead straight into Releases. An invalid date is
    // less than a valid one, and an unknown size of -1 less than a known one.
    const TRelease& a = model->Releases()[left.row()];
    const TRelease& b = model->Releases()[right.row()];
    if (column == TReleaseTableModel::DateColumn)
        return a.Date < b.Date;
    return TReleaseTableModel::ShownBytes(a) < TReleaseTableModel::ShownBytes(b);
}
