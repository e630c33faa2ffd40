#pragma once
// The rows of a list box: its texts, each with a title that may arrive later. A title is the row's tool tip and
// accessible description; the text alone is what the row stands for (selection, lookups, type-ahead).

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

class TListBoxModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The title of a row, for the delegate that paints it.
    static constexpr int kTitleRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row; no row has a title afterwards.
    void SetTexts(const QStringList& texts);
    void SetTitle(int row, const QString& title);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList FTexts;
    std::vector<QString> FTitles;   // empty until the first title arrives, so that a fill costs nothing more
};
