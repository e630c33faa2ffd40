/*
 * Answers a view's queries from two lists matched by row; the list of titles may be empty, and a
 * row without a title yields no value for it.
 */
#include "app/widgets/ListBoxModel.h"

#include "app/widgets/PlainText.h"

void TListBoxModel::SetTexts(const QStringList& texts)
{
    beginResetModel();
    FTexts = texts;
    // Titles go by row number, so old ones would land on the new texts.
    FTitles.clear();
    endResetModel();
}

void TListBoxModel::SetTitle(int row, const QString& title)
{
    if (row < 0 || row >= FTexts.size())
        return;
    // The first title after a fill makes one slot per text; later ones find the size right.
    FTitles.resize(std::size_t(FTexts.size()));
    FTitles[std::size_t(row)] = title;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {kTitleRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

int TListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FTexts.size());
}

QVariant TListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FTexts.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return FTexts.at(index.row());
    case kTitleRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Before any title is set FTitles is empty, so even row 0 fails the size test and is not
        // indexed.
        if (std::size_t(index.row()) < FTitles.size() && !FTitles[std::size_t(index.row())].isEmpty()) {
            const QString& title = FTitles[std::size_t(index.row())];
            return role == Qt::ToolTipRole ? PlainToolTip(title) : title;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags TListBoxModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemNeverHasChildren;
}
