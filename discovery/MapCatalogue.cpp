#include "discovery/MapCatalogue.h"

#include "filesystem/FileSystem.h"
#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

// A view of known length, like the game folders' names: the catalogue checks every map against it, and a scan
// adds a hundred thousand maps.
constexpr QStringView kStart = u"start";

TMapList::TGame CatalogueGame(const QString& game)
{
    if (SameTextIgnoringAsciiCase(game, GameFolder::kId1))
        return {BuiltInEntry::kId1, TGameKind::BaseGame};
    if (SameTextIgnoringAsciiCase(game, GameFolder::kRogue))
        return {BuiltInEntry::kRogue, TGameKind::Rogue};
    if (SameTextIgnoringAsciiCase(game, GameFolder::kHipnotic))
        return {BuiltInEntry::kHipnotic, TGameKind::Hipnotic};
    return {game, TGameKind::Folder};
}

// Bytes below 0x80 are the same characters in Latin-1 and UTF-8.
bool IsAscii(const char* text, std::size_t size)
{
    return std::all_of(text, text + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Equal texts, as QString's == has it, compared here rather than in a call: the catalogue asks for every map found.
bool SameCodeUnits(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

// The maps of one archive or folder are found one after the other, each handed the same shared path: its text is
// compared only when another path comes.
bool SameSharedText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || SameCodeUnits(a, b);
}

void AppendUtf16(std::u16string& texts, QStringView text)
{
    texts.append(text.utf16(), std::size_t(text.size()));
}

// Widens single-byte characters straight into the block: no string of their own on the way.
void AppendWidened(std::u16string& texts, const char* text, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t at = texts.size();
    texts.resize(at + size);
    char16_t* out = texts.data() + at;
    for (std::size_t i = 0; i < size; ++i)
        out[i] = bytes[i];
}

void AppendText(std::u16string& texts, QAnyStringView text)
{
    text.visit([&texts](auto view) {
        using TView = decltype(view);
        if constexpr (std::is_same_v<TView, QStringView>) {
            AppendUtf16(texts, view);
        } else {
            const char* bytes = reinterpret_cast<const char*>(view.data());
            const std::size_t size = std::size_t(view.size());
            // Almost every map name is ASCII; anything else is decoded by its own encoding, bytes that are not
            // valid UTF-8 as U+FFFD.
            if (IsAscii(bytes, size))
                AppendWidened(texts, bytes, size);
            else
                AppendUtf16(texts, view.toString());
        }
    });
}

}   // namespace

TMapInfo TMapList::operator[](std::size_t index) const
{
    const TEntry& entry = FEntries[index];
    const TGameName& game = FGames[entry.Game];
    return TMapInfo{QStringView(FTexts.data() + entry.MapStart, qsizetype(entry.MapLength)), game.Name, game.Kind,
                    entry.Start != 0};
}

std::optional<TMapLocation> TMapList::Location(std::size_t index) const
{
    const TEntry& entry = FEntries[index];
    if (entry.Source == kNoSource)
        return std::nullopt;
    const TSource& source = FSources[entry.Source];
    if (source.Archive)
        return TMapLocation{source.Path, entry.DataStart, entry.DataLength};
    const QString fileName = QString::fromUtf8(FFileNames.data() + entry.DataStart, qsizetype(entry.DataLength));
    return TMapLocation{JoinPath(source.Path, fileName), 0, std::nullopt};
}

void TMapList::Append(TGame game, QAnyStringView map)
{
    AppendEntry(game, map, kNoSource, 0, 0);
}

void TMapList::AppendArchived(TGame game, QAnyStringView map, const QString& archive, std::uint32_t offset,
                              std::uint32_t size)
{
    AppendEntry(game, map, SourceIndex(archive, true), offset, size);
}

void TMapList::AppendLoose(TGame game, QAnyStringView map, const QString& mapsFolder, std::string_view fileName)
{
    const std::size_t start = FFileNames.size();
    FFileNames.append(fileName);
    AppendEntry(game, map, SourceIndex(mapsFolder, false), std::uint32_t(start), std::uint32_t(fileName.size()));
}

std::uint32_t TMapList::SourceIndex(const QString& path, bool archive)
{
    if (FSources.empty() || FSources.back().Archive != archive || !SameSharedText(FSources.back().Path, path))
        FSources.push_back(TSource{path, archive});
    return std::uint32_t(FSources.size() - 1);
}

void TMapList::AppendEntry(TGame game, QAnyStringView map, std::uint32_t source, std::uint32_t dataStart,
                           std::uint32_t dataLength)
{
    // The maps of one game are found one after the other.
    if (FGames.empty() || FGames.back().Kind != game.Kind || !SameCodeUnits(FGames.back().Name, game.Name))
        FGames.push_back(TGameName{game.Name.toString(), game.Kind});
    const std::size_t start = FTexts.size();
    AppendText(FTexts, map);
    FEntries.push_back(TEntry{std::uint32_t(start), std::uint32_t(FTexts.size() - start), 0,
                              std::uint32_t(FGames.size() - 1), source, dataStart, dataLength});
}

void TMapList::MarkLastAsStart(QStringView start)
{
    TEntry& last = FEntries.back();
    FTexts.resize(last.MapStart);
    AppendUtf16(FTexts, start);
    last.MapLength = std::uint32_t(start.size());
    last.Start = 1;
}

void TMapList::Clear()
{
    FTexts.clear();
    FGames.clear();
    FSources.clear();
    FFileNames.clear();
    FEntries.clear();
}

void TMapCatalogue::AddMap(const QString& game, QAnyStringView map)
{
    FMaps.Append(CatalogueGame(game), map);
    MarkLastIfStart(map);
}

void TMapCatalogue::AddArchivedMap(const QString& game, QAnyStringView map, const QString& archive,
                                   std::uint32_t offset, std::uint32_t size)
{
    FMaps.AppendArchived(CatalogueGame(game), map, archive, offset, size);
    MarkLastIfStart(map);
}

void TMapCatalogue::AddLooseMap(const QString& game, QAnyStringView map, const QString& mapsFolder,
                                std::string_view fileName)
{
    FMaps.AppendLoose(CatalogueGame(game), map, mapsFolder, fileName);
    MarkLastIfStart(map);
}

void TMapCatalogue::MarkLastIfStart(QAnyStringView map)
{
    // "start" takes five units in every encoding, so most maps are told apart by their length alone.
    if (map.size() == kStart.size() && SameTextIgnoringAsciiCase(FMaps.LastMap(), kStart))
        FMaps.MarkLastAsStart(BuiltInEntry::kStart);
}

void TMapCatalogue::Clear()
{
    FMaps.Clear();
    FHasHipnotic = false;
    FHasRogue = false;
}
