#pragma once
// The catalogue's releases as the rows of a table: title, author, type, date, size and whether it is installed; a
// cell's tool tip is its whole text, which the column may cut.

#include "catalogue/Release.h"

#include <QAbstractTableModel>
#include <QSet>

#include <memory>

class TReleaseTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { TitleColumn, AuthorColumn, TypeColumn, DateColumn, SizeColumn, InstalledColumn, ColumnCount };
    // What the table sorts by: dates and sizes as values, not as their texts.
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The rows from catalogueRows on are releases only the Quake folder's record knows; -1: all are the catalogue's.
    void SetReleases(std::shared_ptr<const QVector<TRelease>> releases, qsizetype catalogueRows = -1);
    void SetInstalled(QSet<QString> ids);
    // The size the table shows and sorts by: the zip's, else the most a download may bring; -1 when neither is known.
    static qint64 ShownBytes(const TRelease& release) { return release.Bytes >= 0 ? release.Bytes : release.MaxBytes; }
    const QVector<TRelease>& Releases() const { return *FReleases; }
    bool IsInstalled(const QString& id) const { return FInstalled.contains(id); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const QVector<TRelease>> FReleases = std::make_shared<const QVector<TRelease>>();
    qsizetype FCatalogueRows = 0;
    QSet<QString> FInstalled;
};
