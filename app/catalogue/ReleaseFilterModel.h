#pragma once
// The table's rows as the search field filters them, sorted by the column the player clicked.

#include "catalogue/ReleaseSearch.h"

#include <QSortFilterProxyModel>

#include <memory>

class TReleaseFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TReleaseFilterModel(QObject* parent = nullptr);

    // Called with the source's releases whenever they change, so the search runs over the same rows.
    void SetSearch(std::shared_ptr<const TReleaseSearch> search);
    void SetTyped(const QString& typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::shared_ptr<const TReleaseSearch> FSearch;
    QString FTyped;
};
