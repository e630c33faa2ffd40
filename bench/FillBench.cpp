/*
 * Times filling the real list widget from a generated catalogue, and against it building and
 * sorting the same texts with no widget. The catalogue, the box and the collator are made once,
 * after the default locale is switched, and shared by the runs, so each fill replaces the rows of
 * one box. The earlier default locale is put back at the end.
 */
#include "bench/FillBench.h"

#include "app/widgets/SortedListBox.h"
#include "discovery/ListContents.h"
#include "discovery/ListOrder.h"

#include <QStringBuilder>

#include <QApplication>

#include <algorithm>

namespace {

// A catalogue of many mods, in the order a walk finds them.
TMapCatalogue ManyMods(int mapCount)
{
    constexpr int kMapsPerGame = 60;
    TMapCatalogue catalogue;
    for (int map = 0; map < mapCount; ++map) {
        const int game = map / kMapsPerGame;
        // With 60 maps to a game, map 61 falls to game 1, which is no multiple of 3, and becomes
        // E59x1 in mods/Mod1.
        const QString gameName = game % 3 ? "mods/Mod" + QString::number(game) : "mod" + QString::number(game);
        catalogue.AddMap(gameName, (map % 2 ? "E" : "m") + QString::number((map * 7919) % kMapsPerGame) + "x" +
                                       QString::number(game % 97));
    }
    return catalogue;
}

// The unavoidable work of the "(all)" list: its texts, sorted.
QStringList SortedAllTexts(const TMapCatalogue& catalogue, const QCollator& collator)
{
    QStringList texts;
    texts.reserve(qsizetype(catalogue.Maps().size()));
    for (const TMapInfo info : catalogue.Maps()) {
        if (!info.Start)
            texts.push_back(info.Map % u" of " % info.Game);
    }
    // Stable, so texts that compare equal keep the catalogue's order.
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return texts;
}

}   // namespace

TFillFigures RunFillBench(int mapCount, const QLocale& locale, int runs)
{
    const QLocale saved;
    QLocale::setDefault(locale);
    const TMapCatalogue catalogue = ManyMods(mapCount);

    // The catalogue already exists here, so the peak still counts what it keeps resident.
    ResetPeakMemory();
    TChoiceListBox<std::uint32_t> box;
    box.show();
    const QCollator collator = ListCollator();
    TFillFigures figures;
    figures.Time = CompareMedians(
        runs,
        [&] {
            TMapRows rows = MapRows(catalogue, TGameChoice{TGameChoice::TKind::All});
            box.SetRows(std::move(rows.Texts), std::move(rows.Items));
            QApplication::processEvents();   // the layout that the new content sets off
        },
        [&] { SortedAllTexts(catalogue, collator); });
    figures.PeakMiB = PeakMemoryMiB();
    QLocale::setDefault(saved);
    return figures;
}
