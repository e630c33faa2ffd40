// The catalogue's table sorted by the column the player clicks: dates and sizes as values, unknown ones first when
// rising; titles as texts, letter case aside; rows of one value in the catalogue's order.

#include "WindowHarness.h"

#include "app/catalogue/ReleaseFilterModel.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "tests/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

TRelease Record(const QString& title, QDate date, qint64 bytes, qint64 maxBytes = -1)
{
    TRelease release;
    release.Id = title;
    release.Title = title;
    release.Date = date;
    release.Bytes = bytes;
    release.MaxBytes = maxBytes;
    return release;
}

QStringList TitlesSortedBy(TReleaseFilterModel& filter, int column, Qt::SortOrder order)
{
    filter.sort(column, order);
    QStringList titles;
    for (int row = 0; row < filter.rowCount(); ++row)
        titles << filter.index(row, TReleaseTableModel::TitleColumn).data().toString();
    return titles;
}

TEST(ReleaseTableSort, DatesAndSizesAsValuesTitlesAsTexts)
{
    TestApplication();
    TReleaseTableModel model;
    TReleaseFilterModel filter;
    filter.setSourceModel(&model);
    const auto releases = std::make_shared<const QVector<TRelease>>(QVector<TRelease>{
        Record("alpha", QDate(2020, 1, 1), 300),
        Record("Beta", QDate(), -1, 500),   // only the most a download may bring is known
        Record("gamma", QDate(2019, 12, 31), 100'000'000'000),
        Record("delta", QDate(2020, 1, 1), 200),
        Record("Epsilon", QDate(1997, 6, 22), -1),
    });
    model.SetReleases(releases);
    filter.SetSearch(std::make_shared<const TReleaseSearch>(*releases));

    EXPECT_EQ(TitlesSortedBy(filter, TReleaseTableModel::DateColumn, Qt::DescendingOrder),
              QStringList({"alpha", "delta", "gamma", "Epsilon", "Beta"}));
    EXPECT_EQ(TitlesSortedBy(filter, TReleaseTableModel::DateColumn, Qt::AscendingOrder),
              QStringList({"Beta", "Epsilon", "gamma", "alpha", "delta"}));
    EXPECT_EQ(TitlesSortedBy(filter, TReleaseTableModel::SizeColumn, Qt::AscendingOrder),
              QStringList({"Epsilon", "delta", "alpha", "Beta", "gamma"}));
    EXPECT_EQ(TitlesSortedBy(filter, TReleaseTableModel::TitleColumn, Qt::AscendingOrder),
              QStringList({"alpha", "Beta", "delta", "Epsilon", "gamma"}));
}

}   // namespace
