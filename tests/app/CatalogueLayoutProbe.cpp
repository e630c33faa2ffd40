// Started by the catalogue window's layout test on a screen it describes: opens the catalogue window at its first size
// on the cached catalogue named as the only argument and prints what a person would see of its table: "window" and
// its frame within the screen's free area ("fits" or "cut"), the width of each column and of the table's viewport,
// the width of a letter, and the height of a row against a line's.

#include "app/catalogue/CatalogueWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (QApplication::arguments().size() != 2)
        return 2;
    QTemporaryDir state;
    TCatalogueWindow window({.StateFolder = state.path(),
                             .CacheFile = QApplication::arguments().at(1),
                             .DownloadFolder = state.filePath("downloads"),
                             .QuakeFolder = [] { return QString(); },
                             .CatalogueUrl = [] { return QUrl(); }});
    window.ShowCatalogue();
    if (!QTest::qWaitFor([&] { return window.tvReleases->model()->rowCount() > 0; }, 30000))
        return 3;
    QApplication::processEvents();
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    std::printf("window %dx%d %s\n", frame.width(), frame.height(), available.contains(frame) ? "fits" : "cut");
    const QHeaderView* header = window.tvReleases->horizontalHeader();
    std::printf("columns");
    for (int column = 0; column < header->count(); ++column)
        std::printf(" %d", header->sectionSize(column));
    std::printf("\nviewport %d\n", window.tvReleases->viewport()->width());
    // A letter's width: the alphabet's mean, which stays true to text where a font's own average does not (Wine's).
    std::printf("character %d\n",
                window.tvReleases->fontMetrics().horizontalAdvance("abcdefghijklmnopqrstuvwxyz") / 26);
    std::printf("row %d line %d\n", window.tvReleases->rowHeight(0), window.tvReleases->fontMetrics().height());
    return 0;
}
