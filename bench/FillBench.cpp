#include "bench/FillBench.h"

#include "app/widgets/SortedListBox.h"
#include "discovery/ListContents.h"
#include "discovery/ListOrder.h"

#include <QApplication>

#include <algorithm>

namespace {

// The "(all)" texts of a catalogue of many mods, in the order a walk finds them.
QStringList AllMapTexts(int mapCount)
{
    constexpr int kMapsPerGame = 60;
    TMapCatalogue catalogue;
    for (int map = 0; map < mapCount; ++map) {
        const int game = map / kMapsPerGame;
        const QString gameName = game % 3 ? "mods/Mod" + QString::number(game) : "mod" + QString::number(game);
        catalogue.AddMap(gameName, (map % 2 ? "E" : "m") + QString::number((map * 7919) % kMapsPerGame) + "x" +
                                       QString::number(game % 97));
    }
    return MapListTexts(catalogue, "(all)");
}

}   // namespace

TFillFigures RunFillBench(int mapCount, const QLocale& locale, int runs)
{
    const QLocale saved;
    QLocale::setDefault(locale);
    const QStringList texts = AllMapTexts(mapCount);

    ResetPeakMemory();
    TSortedListBox box;
    box.show();
    const QCollator collator = ListCollator();
    TFillFigures figures;
    figures.Time = CompareMedians(
        runs,
        [&] {
            box.SetTexts(texts);
            QApplication::processEvents();   // the layout that the new content sets off
        },
        [&] {
            QStringList sorted = texts;
            std::stable_sort(sorted.begin(), sorted.end(),
                             [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        });
    figures.PeakMiB = PeakMemoryMiB();
    QLocale::setDefault(saved);
    return figures;
}
