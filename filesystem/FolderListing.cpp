#include "filesystem/FolderListing.h"

#include "vocabulary/AsciiCase.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

std::string_view TFolderListing::RawName(std::size_t entry) const
{
    const TEntry& e = FEntries[entry];
    return std::string_view(FNames.data() + e.NameStart, e.NameLength);
}

QString TFolderListing::Name(std::size_t entry) const
{
    const std::string_view rawName = RawName(entry);
    return QString::fromUtf8(rawName.data(), qsizetype(rawName.size()));
}

bool TFolderListing::NameEndsWith(std::size_t entry, std::string_view asciiSuffix) const
{
    const std::string_view name = RawName(entry);
    return name.size() >= asciiSuffix.size() &&
           CompareIgnoringAsciiCase(name.substr(name.size() - asciiSuffix.size()), asciiSuffix) == 0;
}

std::optional<std::size_t> TFolderListing::Find(std::string_view asciiName) const
{
    // Names equal but for case stand together in listing order; the first of them is the one to take unless the
    // exact spelling follows.
    const auto first =
        std::lower_bound(FEntries.begin(), FEntries.end(), asciiName, [this](const TEntry& e, std::string_view name) {
            return CompareIgnoringAsciiCase(std::string_view(FNames.data() + e.NameStart, e.NameLength), name) < 0;
        });
    std::optional<std::size_t> found;
    for (auto it = first; it != FEntries.end(); ++it) {
        const std::size_t entry = std::size_t(it - FEntries.begin());
        const std::string_view name = RawName(entry);
        if (CompareIgnoringAsciiCase(name, asciiName) != 0)
            break;
        if (name == asciiName)
            return entry;
        if (!found)
            found = entry;
    }
    return found;
}

void TFolderListing::AddEntry(std::string_view name, TKind kind)
{
    // Room for a typical game folder at once, rather than growing entry by entry.
    if (FEntries.empty()) {
        FEntries.reserve(32);
        FNames.reserve(512);
    }
    // Names hold no zero byte, so the zero padding of a short name orders it before every longer name it begins.
    unsigned char prefix[8] = {};
    std::memcpy(prefix, name.data(), std::min(name.size(), sizeof prefix));
    for (unsigned char& c : prefix)
        c = UpperAscii(c);
    FEntries.push_back(
        TEntry{qFromBigEndian<quint64>(prefix), std::uint32_t(FNames.size()), std::uint32_t(name.size()), kind});
    FNames.append(name);
    FNames.push_back('\0');
}

void TFolderListing::SortEntries()
{
    std::sort(FEntries.begin(), FEntries.end(), [this](const TEntry& a, const TEntry& b) {
        if (a.SortKey != b.SortKey)
            return a.SortKey < b.SortKey;
        const std::string_view nameA(FNames.data() + a.NameStart, a.NameLength);
        const std::string_view nameB(FNames.data() + b.NameStart, b.NameLength);
        const int order = CompareIgnoringAsciiCase(nameA, nameB);
        return order != 0 ? order < 0 : nameA < nameB;
    });
}
