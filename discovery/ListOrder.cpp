#include "discovery/ListOrder.h"

#include <QLocale>

#include <algorithm>

namespace {

// A text to sort by and the position it came from: the comparisons reach the characters without a detour through
// the list.
template <class TText>
struct TPlaced {
    TText Text;
    std::uint32_t Position;
};

template <class TText>
std::vector<std::uint32_t> PositionsOf(const std::vector<TPlaced<TText>>& sorted)
{
    std::vector<std::uint32_t> order;
    order.reserve(sorted.size());
    for (const TPlaced<TText>& placed : sorted)
        order.push_back(placed.Position);
    return order;
}

// Under the C locale Qt compares texts by their case-folded UTF-16 units. Folding each text once and sorting
// positions by plain comparison of the folded texts gives the same order at a fraction of the cost. (Qt's own
// sort keys for that locale cannot serve: they keep letter case.)
std::vector<std::uint32_t> OrderByFoldedTexts(const QStringList& texts)
{
    std::vector<TPlaced<QString>> folded;
    folded.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        folded.push_back({texts[i].toCaseFolded(), std::uint32_t(i)});
    std::stable_sort(folded.begin(), folded.end(), [](const auto& a, const auto& b) { return a.Text < b.Text; });
    return PositionsOf(folded);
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
    // precomputed sort keys measured slower for them (building 100,000 keys alone costs a third of the sort).
    std::vector<TPlaced<QStringView>> placed;
    placed.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        placed.push_back({texts[i], std::uint32_t(i)});
    std::stable_sort(placed.begin(), placed.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.Text, b.Text) < 0; });
    return PositionsOf(placed);
}
