/*
 * Keeps one folded text per release, in the list's order, and tests typed words against it as
 * substrings.
 */
#include "catalogue/ReleaseSearch.h"

#include <algorithm>

namespace {

QString Haystack(const TRelease& release)
{
    QStringList texts;
    texts.reserve(2 + release.Authors.size() + release.Tags.size());
    texts << release.Title << release.Authors << release.FileName << release.Tags;
    // Typed words hold no line break, so none can match across two joined texts.
    return texts.join(u'\n').toCaseFolded();
}

QStringList FoldedWords(const QString& typed)
{
    return typed.simplified().toCaseFolded().split(u' ', Qt::SkipEmptyParts);
}

}   // namespace

TReleaseSearch::TReleaseSearch(const QVector<TRelease>& releases)
{
    FHaystacks.reserve(releases.size());
    for (const TRelease& release : releases)
        FHaystacks.append(Haystack(release));
}

bool TReleaseSearch::Matches(int index, const QString& typed) const
{
    if (index < 0 || index >= FHaystacks.size())
        return false;
    // Rows tested with the same text reuse its words; the initial empty text already fits the
    // empty list.
    if (typed != FTyped) {
        FTyped = typed;
        FWords = FoldedWords(typed);
    }
    const QString& haystack = FHaystacks[index];
    return std::all_of(FWords.cbegin(), FWords.cend(), [&](const QString& word) { return haystack.contains(word); });
}
