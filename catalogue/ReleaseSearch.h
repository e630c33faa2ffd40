#pragma once
// Finding releases by what the player types: every word must occur, letter case ignored, in the release's title,
// authors, file name or tags.

#include "catalogue/Release.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Folds each release's searchable text once, so that testing all rows on every key press costs a substring search
// per row and word. Matches keeps the words of the last typed text, so use one object from one thread at a time.
class TReleaseSearch {
public:
    explicit TReleaseSearch(const QVector<TRelease>& releases);

    // Every blank-separated word of typed occurs in the release at `index`; true for all when typed has no word,
    // false for an index out of range.
    bool Matches(int index, const QString& typed) const;
    // The releases it searches.
    int Size() const { return int(FHaystacks.size()); }

private:
    QStringList FHaystacks;   // per release: its searchable texts, case-folded, one per line
    mutable QString FTyped;
    mutable QStringList FWords;   // FTyped's words, case-folded
};
