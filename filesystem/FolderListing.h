#pragma once
// One folder's entries, read with a single listing, for the walk over the Quake folder.
// Entries are ordered by name with the letters a to z taken as A to Z, ties by exact spelling, so a walk gives the
// same result on every run. Names are kept as bytes (the file system's own on POSIX, UTF-8 on Windows).

#include <QString>

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TReadOnlyFile;

// A folder's identity on its volume, so that a walk can enter each folder once however many links lead to it.
struct TFolderId {
    std::uint64_t Volume = 0;
    std::uint64_t Node = 0;
    friend auto operator<=>(const TFolderId&, const TFolderId&) = default;
};

class TFolderListing {
public:
    // An empty listing.
    TFolderListing() = default;
    // Lists the folder at path.
    explicit TFolderListing(const QString& path);
    // Lists the folder that entry of parent names, following a link.
    TFolderListing(const TFolderListing& parent, std::size_t entry);

    // False when the folder could not be opened or read; it then has no entries.
    bool IsListed() const { return FListed; }
    TFolderId Id() const { return FId; }
    std::size_t Count() const { return FEntries.size(); }

    std::string_view RawName(std::size_t entry) const;
    QString Name(std::size_t entry) const;
    // The name ends with suffix, letters A to Z compared without case.
    bool NameEndsWith(std::size_t entry, std::string_view asciiSuffix) const;

    // Links are followed; an entry whose link leads nowhere is neither. A pipe or a device counts as a file, but
    // only a regular file holds data that a read can take without waiting for someone to write it.
    bool IsFolder(std::size_t entry) const { return KindOf(entry) == TKind::Folder; }
    bool IsFile(std::size_t entry) const
    {
        const TKind kind = KindOf(entry);
        return kind == TKind::File || kind == TKind::Special;
    }
    bool IsRegularFile(std::size_t entry) const { return KindOf(entry) == TKind::File; }

    // The entry named asciiName with letters A to Z compared without case: the exact spelling when there is one,
    // else the first such entry in listing order.
    std::optional<std::size_t> Find(std::string_view asciiName) const;

    // Opens the entry for shared reading; false when it cannot be opened.
    bool OpenForReading(std::size_t entry, TReadOnlyFile& file) const;

private:
    enum class TKind : std::uint8_t { Unresolved, Folder, File, Special, Missing };
    struct TEntry {
        // The first eight bytes of the name with a to z raised, big-endian: orders most pairs in one comparison.
        std::uint64_t SortKey;
        std::uint32_t NameStart;
        std::uint32_t NameLength;
        mutable TKind Kind;
    };
    struct TNative;   // the open folder, platform-specific
    struct TNativeDeleter {
        void operator()(TNative* native) const;
    };

    // Platform: reads the entries and the identity of the folder FNative holds; leaves the listing empty on failure.
    void ReadEntries();
    // Platform: the entry's kind, resolved on first use when the listing did not tell it.
    TKind KindOf(std::size_t entry) const;

    void AddEntry(std::string_view name, TKind kind);
    void SortEntries();

    std::unique_ptr<TNative, TNativeDeleter> FNative;
    std::string FNames;   // every name, each followed by a zero byte
    std::vector<TEntry> FEntries;
    TFolderId FId;
    bool FListed = false;
};
