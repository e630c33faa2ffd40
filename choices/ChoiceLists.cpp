// The Quake folder and its lists: the scan, the game and map chosen, and what a game decides of the boxes.

#include "choices/PlayerChoices.h"

#include "discovery/BaseModNeeds.h"
#include "discovery/EngineGuess.h"
#include "filesystem/FileSystem.h"
#include "install/FolderRecord.h"
#include "vocabulary/AsciiCase.h"
#include "vocabulary/BuiltInEntries.h"

#include <QFileInfo>

namespace {

using TKind = TGameChoice::TKind;

}   // namespace

std::optional<TChoiceProblem> TPlayerChoices::QuakeDirectoryProblem() const
{
    using TField = TChoiceProblem::TField;
    if (FQuakeDirectory.isEmpty())
        return TChoiceProblem{TField::QuakeDirectory, tr("Select the directory where Quake is located")};
    if (!FolderExists(FQuakeDirectory))
        return TChoiceProblem{
            TField::QuakeDirectory,
            tr("The directory \"%1\" does not exist. Please give the correct directory path").arg(FQuakeDirectory)};
    return std::nullopt;
}

TScanReport TPlayerChoices::LeaveQuakeDirectory()
{
    TScanReport failures;
    PutQuakeDirectory(PathAsPasted(FQuakeDirectory));
    if (FolderExists(FQuakeDirectory)) {
        if (FEngine.isEmpty()) {
            const QString guess = GuessEngine(FQuakeDirectory);
            if (!guess.isEmpty())
                PutEngine(guess);
        }
        // A new folder typed while the lists are filled waits for Refresh, the browse dialog or Run.
        if (FGames.Texts.isEmpty())
            failures = Scan();
    }
    Compose();
    SavePoint();
    return failures;
}

TScanReport TPlayerChoices::Scan()
{
    std::optional<TGameChoice> game;
    QString map;
    if (FGameRow >= 0)
        game = FGames.Items[std::size_t(FGameRow)];
    if (FMapRow >= 0)
        map = FMaps.Texts[FMapRow];
    return ScanKeeping(game, map);
}

TScanReport TPlayerChoices::ScanKeeping(const std::optional<TGameChoice>& game, const QString& map)
{
    // The Maps rows name maps of the catalogue by their place there: they go with it.
    FMaps = {};
    FMapRow = -1;
    Tell(TChoicePart::MapRows | TChoicePart::MapRow);
    FCatalogue.Clear();
    TScanReport report;
    // A release's install or uninstall that a crash cut short is finished or undone before the folder is read, so that
    // no half-placed release is listed.
    const QString stateFolder = QFileInfo(FSettings.Filename()).absolutePath();
    if (FSettingsOpen && TFolderRecord::HasInterruptedChange(stateFolder, FQuakeDirectory))
        report.Repaired = TFolderRecord::Open(stateFolder, FQuakeDirectory).Recovered();
    report.Failures = WalkQuakeFolder(FQuakeDirectory, FCatalogue);
    FScannedFolder = FQuakeDirectory;
    Tell(TChoicePart::Scan);
    UpdateKnownEngines();
    FillGameList(game);
    const bool kept = game && FGameRow >= 0 && FGames.Items[std::size_t(FGameRow)] == *game;
    if (kept && !map.isEmpty()) {
        if (const int row = int(FMaps.Texts.indexOf(map)); row >= 0)
            SelectMapRow(row);
    }
    // Another game is chosen now: the values the lost one brought back are not this one's.
    if (game && !kept)
        ForgetRecall();
    return report;
}

void TPlayerChoices::FillGameList(const std::optional<TGameChoice>& keep)
{
    FGames = GameRows(FCatalogue);
    FGameRow = -1;
    Tell(TChoicePart::GameRows | TChoicePart::GameRow);
    int row = keep ? RowOfGame(*keep) : -1;
    if (row < 0)
        row = RowOfGame(TGameChoice{TKind::BaseGame});
    SelectGameRow(row);
}

int TPlayerChoices::RowOfGame(const TGameChoice& game) const
{
    for (std::size_t row = 0; row < FGames.Items.size(); ++row) {
        if (FGames.Items[row] == game)
            return int(row);
    }
    return -1;
}

void TPlayerChoices::SelectGameRow(int row)
{
    if (row == FGameRow)
        return;
    FGameRow = row;
    Tell(TChoicePart::GameRow);
    if (row >= 0)
        FillMapList(FGames.Items[std::size_t(row)]);
}

void TPlayerChoices::SelectMapRow(int row)
{
    if (row == FMapRow)
        return;
    FMapRow = row;
    Tell(TChoicePart::MapRow);
    MapChosen();
}

void TPlayerChoices::ChooseGame(int row)
{
    if (row == FGameRow || row < -1 || row >= int(FGames.Items.size()))
        return;
    SelectGameRow(row);
    RecallGameChoices();
}

void TPlayerChoices::ChooseMap(int row)
{
    if (row < -1 || row >= int(FMaps.Items.size()))
        return;
    SelectMapRow(row);
}

bool TPlayerChoices::ChooseGameNamed(const QString& name)
{
    int row = LookupText(FGames.Texts, name);
    for (const auto& [folder, kind] :
         {std::pair{GameFolder::kId1, TKind::BaseGame}, std::pair{GameFolder::kHipnotic, TKind::Hipnotic},
          std::pair{GameFolder::kRogue, TKind::Rogue}}) {
        if (row < 0 && SameTextIgnoringAsciiCase(name, folder))
            row = RowOfGame(TGameChoice{kind});
    }
    if (row < 0)
        return false;
    // Naming a game is choosing it, the one chosen already too: it brings back what it last ran with.
    SelectGameRow(row);
    RecallGameChoices();
    return true;
}

bool TPlayerChoices::ChooseMapNamed(const QString& name)
{
    const QString text =
        name.compare(QLatin1String("start"), Qt::CaseInsensitive) == 0 ? BuiltInEntry::kStart.toString() : name;
    const int row = LookupText(FMaps.Texts, text);
    if (row < 0)
        return false;
    SelectMapRow(row);
    return true;
}

void TPlayerChoices::MapChosen()
{
    // Under "(all)" each map starts in its own game, so the boxes follow the map's game as they follow a game.
    if (FGameRow >= 0 && FMapRow >= 0 && FGames.Items[std::size_t(FGameRow)].Kind == TKind::All)
        FollowExpansionsOf(GameOfMap(FCatalogue, FMaps.Items[std::size_t(FMapRow)]).Kind);
    Compose();
}

void TPlayerChoices::FillMapList(const TGameChoice& game)
{
    // Boxes a built-in game locked are released before anything else, even when another built-in game follows.
    UpdateExpansionAvailability();
    ReleaseExpansions();
    TMapRows rows = MapRows(FCatalogue, game);
    const int defaultMap = DefaultMapRow(FCatalogue, rows, game);
    FMaps = std::move(rows);
    FMapRow = -1;
    Tell(TChoicePart::MapRows | TChoicePart::MapRow);
    if (defaultMap >= 0)
        SelectMapRow(defaultMap);
    if (IsBuiltInGame(game.Kind))
        FollowExpansionsOf(game.Kind);
    OfferBaseMods(game);
    Compose();
}

void TPlayerChoices::UpdateExpansionAvailability()
{
    FBoxes[std::size_t(TExpansion::Hipnotic)].Enabled = RowOfGame(TGameChoice{TKind::Hipnotic}) >= 0;
    FBoxes[std::size_t(TExpansion::Rogue)].Enabled = RowOfGame(TGameChoice{TKind::Rogue}) >= 0;
    Tell(TChoicePart::Boxes);
}

void TPlayerChoices::ReleaseExpansions()
{
    if (!FExpansionsLocked)
        return;
    PutBox(TExpansion::Hipnotic, false);
    PutBox(TExpansion::Rogue, false);
    FExpansionsLocked = false;
}

void TPlayerChoices::FollowExpansionsOf(TKind game)
{
    // The built-in games decide the expansion switches themselves and lock the boxes, so they always show the switch
    // that is passed; any other game hands them back to the player, unticked.
    if (!IsBuiltInGame(game)) {
        UpdateExpansionAvailability();
        ReleaseExpansions();
        return;
    }
    PutBox(TExpansion::Hipnotic, game == TKind::Hipnotic);
    PutBox(TExpansion::Rogue, game == TKind::Rogue);
    FBoxes[std::size_t(TExpansion::Hipnotic)].Enabled = false;
    FBoxes[std::size_t(TExpansion::Rogue)].Enabled = false;
    FExpansionsLocked = true;
    Tell(TChoicePart::Boxes);
}

void TPlayerChoices::OfferBaseMods(const TGameChoice& game)
{
    TBaseModNeeds offered;
    if (game.Kind == TKind::Folder) {
        offered = BaseModNeeds(FScannedFolder, game.Folder);
        // A base mod the player ticked for this game stays offered, whatever its texts say.
        if (const TGameMemory* memory = FindGameMemory(FGameMemories, GameMemoryKey(game))) {
            offered.Quoth = offered.Quoth || memory->Expansion == ExpansionName(TExpansion::Quoth);
            offered.Nehahra = offered.Nehahra || memory->Expansion == ExpansionName(TExpansion::Nehahra);
        }
    }
    for (const auto& [expansion, shown] :
         {std::pair{TExpansion::Quoth, offered.Quoth}, std::pair{TExpansion::Nehahra, offered.Nehahra}}) {
        if (!shown)
            PutBox(expansion, false);
        FBoxes[std::size_t(expansion)].Offered = shown;
    }
    Tell(TChoicePart::Boxes);
}

TScanReport TPlayerChoices::Start()
{
    TScanReport failures;
    if (!FQuakeDirectory.isEmpty())
        failures = LeaveQuakeDirectory();
    SelectLastRun();
    return failures;
}

void TPlayerChoices::SelectLastRun()
{
    // Only a game and map that the start's scan found again come back; otherwise its own choice stands. The file
    // keeps the rows' texts.
    const TLastRun& lastRun = FLastRun;
    const TGameChoice game = GameOfText(lastRun.Game);
    const int gameRow = lastRun.Game.isEmpty() ? -1 : RowOfGame(game);
    if (gameRow >= 0 && (lastRun.Map.isEmpty() || MapListHolds(FCatalogue, game, lastRun.Map))) {
        SelectGameRow(gameRow);
        if (!lastRun.Map.isEmpty())
            SelectMapRow(int(FMaps.Texts.indexOf(lastRun.Map)));
        // The expansion it ran with, where the game leaves the boxes to the player; a file from before the last run
        // kept it has the boxes as that run saved them.
        if (!FExpansionsLocked) {
            PutBox(TExpansion::Hipnotic, lastRun.HipnoticChecked.value_or(FStored.HipnoticChecked));
            PutBox(TExpansion::Rogue, lastRun.RogueChecked.value_or(FStored.RogueChecked));
            // A base mod it ran on comes back from the game's own choices.
            if (const TGameMemory* memory = FindGameMemory(FGameMemories, lastRun.Game)) {
                for (const TExpansion mod : {TExpansion::Quoth, TExpansion::Nehahra}) {
                    if (memory->Expansion == ExpansionName(mod) && Box(mod).Offered)
                        PutBox(mod, true);
                }
            }
        }
    }
    UpdateKnownEngines();
}

std::optional<TGameChoice> TPlayerChoices::ChosenGame() const
{
    // A map starts in its own game, which under "(all)" is not the chosen row's.
    if (FMapRow >= 0)
        return GameOfMap(FCatalogue, FMaps.Items[std::size_t(FMapRow)]);
    if (FGameRow >= 0)
        return FGames.Items[std::size_t(FGameRow)];
    return std::nullopt;
}

QString TPlayerChoices::ChosenGameText() const
{
    const std::optional<TGameChoice> game = ChosenGame();
    return game ? GameText(*game) : QString();
}

QString TPlayerChoices::ChosenMapText() const
{
    if (FMapRow < 0)
        return QString();
    const TMapInfo info = FCatalogue.Maps()[FMaps.Items[std::size_t(FMapRow)]];
    return info.Start ? BuiltInEntry::kStart.toString() : info.Map.toString();
}
