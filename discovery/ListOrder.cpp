#include "discovery/ListOrder.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Under the C locale Qt compares texts by their case-folded UTF-16 units. Folding each text once and sorting
// positions by plain comparison of the folded texts gives the same order at a fraction of the cost. (Qt's own
// sort keys for that locale cannot serve: they keep letter case.)
std::vector<std::uint32_t> OrderByFoldedTexts(const QStringList& texts)
{
    std::vector<QString> folded;
    folded.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        folded.push_back(text.toCaseFolded());
    std::vector<std::uint32_t> order(folded.size());
    std::iota(order.begin(), order.end(), std::uint32_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&folded](std::uint32_t a, std::uint32_t b) { return folded[a] < folded[b]; });
    return order;
}

}   // namespace

QCollator ListCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::vector<std::uint32_t> ListOrder(const QStringList& texts)
{
    const QCollator collator = ListCollator();
    if (collator.locale().language() == QLocale::C)
        return OrderByFoldedTexts(texts);
    // Map and game names are nearly all plain Latin letters, which the collation library compares on a fast path;
    // precomputed sort keys measured slower for them (building 100,000 keys alone costs a third of the sort). Each
    // position is sorted with a view of its text, so that a comparison reaches the characters without a detour
    // through the list.
    struct TPlaced {
        QStringView Text;
        std::uint32_t Position;
    };
    std::vector<TPlaced> placed;
    placed.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        placed.push_back({texts[i], std::uint32_t(i)});
    std::stable_sort(placed.begin(), placed.end(),
                     [&collator](const TPlaced& a, const TPlaced& b) { return collator.compare(a.Text, b.Text) < 0; });
    std::vector<std::uint32_t> order;
    order.reserve(placed.size());
    for (const TPlaced& p : placed)
        order.push_back(p.Position);
    return order;
}
