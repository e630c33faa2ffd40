#pragma once
// The table's rows as the search field filters them, sorted by the column the player clicked.

#include "catalogue/ReleaseSearch.h"

#include <QSortFilterProxyModel>

#include <memory>

class TReleaseFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TReleaseFilterModel(QObject* parent = nullptr);

    // Called with the source's releases whenever they change, so the search runs over the same rows; the rows of
    // following come after those of search (the releases only the Quake folder's record knows).
    void SetSearch(std::shared_ptr<const TReleaseSearch> search,
                   std::shared_ptr<const TReleaseSearch> following = nullptr);
    void SetTyped(const QString& typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Dates and sizes straight from the records, as the values the sort role gives; the other columns as Qt compares
    // texts.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::shared_ptr<const TReleaseSearch> FSearch, FFollowing;
    QString FTyped;
};
