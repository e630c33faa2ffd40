#include "discovery/ListOrder.h"

#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Under the C locale Qt compares texts by their case-folded UTF-16 units. Folding each text once and sorting
// positions by plain comparison of the folded texts gives the same order at a fraction of the cost. (Qt's own
// sort keys for that locale cannot serve: they keep letter case.)
void SortByFoldedTexts(QStringList& texts)
{
    std::vector<QString> folded;
    folded.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        folded.push_back(text.toCaseFolded());
    std::vector<std::size_t> order(folded.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&folded](std::size_t a, std::size_t b) { return folded[a] < folded[b]; });

    QStringList sorted;
    sorted.reserve(texts.size());
    for (std::size_t index : order)
        sorted.push_back(std::move(texts[qsizetype(index)]));
    texts = std::move(sorted);
}

}   // namespace

QCollator ListCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

void SortListTexts(QStringList& texts)
{
    const QCollator collator = ListCollator();
    if (collator.locale().language() == QLocale::C) {
        SortByFoldedTexts(texts);
        return;
    }
    // Map and game names are nearly all plain Latin letters, which the collation library compares on a fast path;
    // precomputed sort keys measured slower for them (building 100,000 keys alone costs a third of the sort).
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}
