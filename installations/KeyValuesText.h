#pragma once
// Reads the key-value text files of the Steam client (libraryfolders.vdf, appmanifest_*.acf): quoted keys, each
// followed by a quoted value or a { block } of further entries. These are files of another program: a text that
// is not well-formed gives nothing, never an error.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

struct TKeyValues {
    QString Key;
    QString Value;   // a plain entry's text; empty for a block
    std::vector<TKeyValues> Children;   // a block's entries, in file order
    bool IsBlock = false;

    // The first entry of this block whose key equals key, letters A to Z compared without case; null when none.
    const TKeyValues* Child(QStringView key) const;
};

// The text's top-level entries, as a block with an empty key; nothing when the text is not well-formed or nests
// its blocks deeper than any file of the client does.
std::optional<TKeyValues> ParseKeyValues(QByteArrayView text);
