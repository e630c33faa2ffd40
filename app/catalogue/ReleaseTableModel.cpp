/*
 * Offers a shared, constant list of releases to the views, together with the set of installed ids.
 * SetReleases resets the whole table, while SetInstalled renews one column and so leaves selection
 * and scrolling alone. The two can be called in either order, as a cell looks up its id only when
 * it is drawn or read.
 */
#include "app/catalogue/ReleaseTableModel.h"

#include "app/widgets/PlainText.h"
#include "vocabulary/DataSizeText.h"

// The list must not be null: rowCount and data read through the pointer without a test.
void TReleaseTableModel::SetReleases(std::shared_ptr<const QVector<TRelease>> releases, qsizetype catalogueRows)
{
    beginResetModel();
    FReleases = std::move(releases);
    // Read from the member, as the parameter has been moved from. For 3002 releases with
    // catalogueRows 3000, rows 3000 and 3001 are shown as not in the catalogue.
    FCatalogueRows = catalogueRows < 0 ? FReleases->size() : catalogueRows;
    endResetModel();
}

void TReleaseTableModel::SetInstalled(QSet<QString> ids)
{
    FInstalled = std::move(ids);
    // An empty table has no last row to name in the signal; the ids are kept for the rows that
    // come later.
    if (rowCount() > 0)
        emit dataChanged(index(0, InstalledColumn), index(rowCount() - 1, InstalledColumn));
}

int TReleaseTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(FReleases->size());
}

int TReleaseTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TReleaseTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole))
        return {};
    // A cell's tool tip is its whole text, which comes from the record.
    if (role == Qt::ToolTipRole)
        return PlainToolTip(data(index, Qt::DisplayRole).toString());
    const TRelease& release = (*FReleases)[index.row()];
    switch (index.column()) {
    case TitleColumn:
        return release.Title.isEmpty() ? release.FileName : release.Title;
    case AuthorColumn:
        return release.Authors.join(QStringLiteral(", "));
    case TypeColumn:
        return index.row() < FCatalogueRows ? release.Type : tr("not in the catalogue");
    case DateColumn:
        // Only dates and sizes answer SortRole with a value of their own; the other columns give
        // the same text for showing and sorting.
        if (role == SortRole)
            return release.Date;
        return release.Date.isValid() ? release.Date.toString(Qt::ISODate) : QString();
    case SizeColumn:
        if (role == SortRole)
            return ShownBytes(release);
        return DataSizeText(ShownBytes(release));
    case InstalledColumn:
        return FInstalled.contains(release.Id) ? tr("Yes") : QString();
    }
    return {};
}

QVariant TReleaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TitleColumn:
        return tr("Title");
    case AuthorColumn:
        return tr("Author");
    case TypeColumn:
        return tr("Type");
    case DateColumn:
        return tr("Date");
    case SizeColumn:
        return tr("Size");
    case InstalledColumn:
        return tr("Installed");
    }
    return {};
}
