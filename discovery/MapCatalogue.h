#pragma once
// The map catalogue: every map found under the Quake folder, tagged with its game and where its bytes lie, in the
// order found.

#include "discovery/MapLocation.h"

#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a game of the catalogue is: a game folder, or one of the three games the engine knows by a switch of its own.
enum class TGameKind : std::uint8_t { Folder, BaseGame, Hipnotic, Rogue };

// One map of the catalogue, as views into it: valid until the catalogue next changes.
struct TMapInfo {
    QStringView Map;   // the map's name; "(start)" for a game's start map
    QStringView
        Game;   // the game's name: "(id1)", "(hipnotic)", "(rogue)", or the folder's path below the Quake folder
    TGameKind GameKind = TGameKind::Folder;
    bool Start = false;   // the game's start map, whatever its name's letter case
};

// The maps in the order found. A scan finds a hundred thousand of them: their texts share one growing block and
// each game is kept once per run of its maps, rather than two strings of their own per map.
class TMapList {
public:
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TMapInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TMapInfo;

        TIterator() = default;
        TIterator(const TMapList* list, std::size_t index) : FList(list), FIndex(index) {}
        TMapInfo operator*() const { return (*FList)[FIndex]; }
        TIterator& operator++()
        {
            ++FIndex;
            return *this;
        }
        TIterator operator++(int)
        {
            TIterator before = *this;
            ++FIndex;
            return before;
        }
        friend bool operator==(const TIterator& a, const TIterator& b) { return a.FIndex == b.FIndex; }

    private:
        const TMapList* FList = nullptr;
        std::size_t FIndex = 0;
    };

    std::size_t size() const { return FEntries.size(); }
    bool empty() const { return FEntries.empty(); }
    TMapInfo operator[](std::size_t index) const;
    TIterator begin() const { return TIterator(this, 0); }
    TIterator end() const { return TIterator(this, size()); }

    // Where the map at index lies; none for a map appended without a place.
    std::optional<TMapLocation> Location(std::size_t index) const;

    // A game as the list keeps it: its name and what it is.
    struct TGame {
        QStringView Name;
        TGameKind Kind = TGameKind::Folder;
    };

    // Appends map as a map of game, found nowhere in particular.
    void Append(TGame game, QAnyStringView map);
    // Appends map as the entry of archive that begins at offset and holds size bytes.
    void AppendArchived(TGame game, QAnyStringView map, const QString& archive, std::uint32_t offset,
                        std::uint32_t size);
    // Appends map as the loose file fileName (bytes as listed) in the folder mapsFolder.
    void AppendLoose(TGame game, QAnyStringView map, const QString& mapsFolder, std::string_view fileName);
    // The text of the last map appended.
    QStringView LastMap() const
    {
        return QStringView(FTexts.data() + FEntries.back().MapStart, qsizetype(FEntries.back().MapLength));
    }
    // Makes the last map appended its game's start map, shown as the text start.
    void MarkLastAsStart(QStringView start);
    // Empties the list; the room it took stays for the next scan.
    void Clear();

private:
    // The archive or maps folder that maps were found in; each is kept once per run of its maps, as games are.
    struct TSource {
        QString Path;
        bool Archive;
    };
    struct TEntry {
        std::uint32_t MapStart;
        std::uint32_t MapLength : 31;
        std::uint32_t Start : 1;
        std::uint32_t Game;
        std::uint32_t Source;
        // An archived map's entry offset and size; a loose map's file name in FFileNames.
        std::uint32_t DataStart;
        std::uint32_t DataLength;
    };
    static constexpr std::uint32_t kNoSource = UINT32_MAX;

    struct TGameName {
        QString Name;
        TGameKind Kind;
    };

    void AppendEntry(TGame game, QAnyStringView map, std::uint32_t source, std::uint32_t dataStart,
                     std::uint32_t dataLength);
    std::uint32_t SourceIndex(const QString& path, bool archive);

    std::u16string FTexts;
    std::vector<TGameName> FGames;
    std::vector<TSource> FSources;
    std::string FFileNames;
    std::vector<TEntry> FEntries;
};

class TMapCatalogue {
public:
    const TMapList& Maps() const { return FMaps; }
    // Whether the Quake folder holds a game folder named like the expansion, with maps or without.
    bool HasHipnotic() const { return FHasHipnotic; }
    bool HasRogue() const { return FHasRogue; }
    void SetHasHipnotic(bool has) { FHasHipnotic = has; }
    void SetHasRogue(bool has) { FHasRogue = has; }

    // Appends one map. The games id1, hipnotic and rogue become "(id1)", "(hipnotic)" and "(rogue)", the map start
    // becomes "(start)" (letters A to Z compared without case). Repeats are kept.
    void AddMap(const QString& game, QAnyStringView map);
    // The same, with where the map lies (see TMapList).
    void AddArchivedMap(const QString& game, QAnyStringView map, const QString& archive, std::uint32_t offset,
                        std::uint32_t size);
    void AddLooseMap(const QString& game, QAnyStringView map, const QString& mapsFolder, std::string_view fileName);
    // Empties the catalogue and clears both flags.
    void Clear();

private:
    // map: the last map appended, as it was handed over.
    void MarkLastIfStart(QAnyStringView map);

    TMapList FMaps;
    bool FHasHipnotic = false;
    bool FHasRogue = false;
};
