/*
 * Composes the engine's command from the stored choices without the window, and lists games and
 * maps for the command line. Scan reads the settings and walks the Quake folder; ScanAndChooseGame
 * adds the row of the game, on which ChooseMapRow and StoredMaps rely. StoredRunCommand then
 * layers the choices, later ones replacing earlier ones: stored settings and last run, the memory
 * of the game, the rules for built-in games, and last the overrides. What cannot be resolved is
 * thrown as a TStoredRunError with a message for the player.
 */
#include "cli/StoredRun.h"

#include "discovery/ListContents.h"
#include "discovery/QuakeScan.h"
#include "filesystem/FileSystem.h"
#include "launch/EngineStart.h"
#include "settings/LauncherSettings.h"
#include "settings/PlaySettings.h"
#include "vocabulary/BuiltInEntries.h"

#include <QCoreApplication>

namespace {

using TKind = TGameChoice::TKind;

// The stored choices, read once, and the scanned Quake folder with the game chosen from its list.
struct TScannedGame {
    TLauncherSettings Stored;
    TLastRun LastRun;
    QString QuakeDirectory;
    TMapCatalogue Catalogue;
    TGameRows Games;
    // Index into both Games.Texts and Games.Items. Scan leaves it at -1; once ScanAndChooseGame
    // has returned it is a valid row.
    int GameRow = -1;
};

QString CheckedQuakeDirectory(const QString& quakeDir)
{
    if (quakeDir.isEmpty())
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun", "No Quake directory is set: choose one in the window first.")
                .toStdString());
    if (!FolderExists(quakeDir))
        throw TStoredRunError(QCoreApplication::translate("StoredRun", "The Quake directory \"%1\" does not exist.")
                                  .arg(quakeDir)
                                  .toStdString());
    return quakeDir;
}

// The directory is checked before the walk, so an unset or vanished folder gives its own message
// instead of an empty list.
void Scan(const TXmlConfig& cfg, TScannedGame& scanned)
{
    scanned.Stored = ReadLauncherSettings(cfg);
    scanned.LastRun = ReadLastRun(cfg);
    scanned.QuakeDirectory = CheckedQuakeDirectory(scanned.Stored.QuakeDirectory);
    // An archive that cannot be read keeps only its own maps out of the lists, as in the window.
    (void)WalkQuakeFolder(scanned.QuakeDirectory, scanned.Catalogue);
    scanned.Games = GameRows(scanned.Catalogue);
}

// The game named, else the last run's, else the base game; a name given is found ignoring A to Z case.
void ScanAndChooseGame(const TXmlConfig& cfg, const std::optional<QString>& game, TScannedGame& scanned)
{
    Scan(cfg, scanned);
    const QString baseGame = GameText(TGameChoice{TKind::BaseGame});
    // A game asked for by name must exist: falling back to another one would start something the
    // player did not ask for.
    if (game) {
        scanned.GameRow = LookupText(scanned.Games.Texts, *game);
        if (scanned.GameRow < 0)
            throw TStoredRunError(
                QCoreApplication::translate("StoredRun",
                                            "There is no game \"%1\" in \"%2\" (ostryx --list-games lists them).")
                    .arg(*game, scanned.QuakeDirectory)
                    .toStdString());
        return;
    }
    const QString lastGame = scanned.LastRun.Game;
    // Unlike a name given, a last game that has since gone is no error: the base game takes its
    // place. Only when that is missing too does the choice fail.
    scanned.GameRow = int(scanned.Games.Texts.indexOf(lastGame.isEmpty() ? baseGame : lastGame));
    if (scanned.GameRow < 0)
        scanned.GameRow = int(scanned.Games.Texts.indexOf(baseGame));
    if (scanned.GameRow < 0)
        throw TStoredRunError(QCoreApplication::translate("StoredRun", "\"%1\" holds no Quake game (no id1 folder).")
                                  .arg(scanned.QuakeDirectory)
                                  .toStdString());
}

// The row of the map named ("start" standing for the start map), else the last run's, else the default one; -1 for
// a game without maps.
int ChooseMapRow(const TScannedGame& scanned, const TMapRows& maps, const std::optional<QString>& map)
{
    // The cast needs a row of 0 or more, so the game must have been chosen before.
    const TGameChoice& game = scanned.Games.Items[size_t(scanned.GameRow)];
    if (map) {
        const QString text =
            map->compare(QLatin1String("start"), Qt::CaseInsensitive) == 0 ? BuiltInEntry::kStart.toString() : *map;
        const int row = LookupText(maps.Texts, text);
        if (row < 0)
            throw TStoredRunError(
                QCoreApplication::translate("StoredRun",
                                            "The game \"%1\" has no map \"%2\" (ostryx --list-maps \"%1\" lists them).")
                    .arg(scanned.Games.Texts[scanned.GameRow], *map)
                    .toStdString());
        return row;
    }
    const TLastRun& lastRun = scanned.LastRun;
    // The last map counts only for the game it was played in, since another game may have a map of
    // the same name. If it is gone, the default map is used.
    if (lastRun.Game == scanned.Games.Texts[scanned.GameRow] && !lastRun.Map.isEmpty()) {
        if (const int row = int(maps.Texts.indexOf(lastRun.Map)); row >= 0)
            return row;
    }
    return DefaultMapRow(scanned.Catalogue, maps, game);
}

}   // namespace

// The order of the steps decides which source wins, so a new one has to be placed with care. The
// engine is checked only after the last step that can change it.
TStoredRun StoredRunCommand(const TXmlConfig& cfg, const TRunOverrides& overrides, QSize desktop)
{
    TScannedGame scanned;
    ScanAndChooseGame(cfg, overrides.Game, scanned);
    const TGameChoice chosen = scanned.Games.Items[size_t(scanned.GameRow)];
    const TMapRows maps = MapRows(scanned.Catalogue, chosen);
    const int mapRow = ChooseMapRow(scanned, maps, overrides.Map);

    const TLauncherSettings& stored = scanned.Stored;
    const TLastRun& lastRun = scanned.LastRun;
    TCommandChoices choices{.Engine = stored.EngineExecutable,
                            .Hipnotic = lastRun.HipnoticChecked.value_or(stored.HipnoticChecked),
                            .Rogue = lastRun.RogueChecked.value_or(stored.RogueChecked),
                            .Mode = stored.Mode,
                            .Bpp32 = stored.Bpp32Checked,
                            .Window = stored.WindowChecked,
                            .Arguments = stored.Arguments,
                            // A stored number the skill box has no entry for leaves it at its initial "Normal".
                            .Skill = stored.Skill >= -1 && stored.Skill <= 4 ? stored.Skill : 2,
                            .DesktopWidth = desktop.width(),
                            .DesktopHeight = desktop.height()};
    // Under "(all)" the map's own game runs.
    TGameChoice game = chosen;
    // Without a map row the choices name no map and the chosen game stands. Otherwise the row
    // leads to an index into the catalogue's maps, which also tells the game the map belongs to.
    if (mapRow >= 0) {
        const std::uint32_t map = maps.Items[size_t(mapRow)];
        game = GameOfMap(scanned.Catalogue, map);
        const TMapInfo info = scanned.Catalogue.Maps()[map];
        choices.Map = info.Start ? QStringLiteral("start") : info.Map.toString();
    }
    const std::vector<TGameMemory> memories = ReadGameMemories(cfg);
    // Looked up for the game that will run, not the one chosen, as the two differ under "(all)".
    // Only folders and the base game are looked up; for the others memory stays null.
    const TGameMemory* memory =
        game.Kind == TKind::Folder || game.Kind == TKind::BaseGame ? FindGameMemory(memories, GameText(game)) : nullptr;
    // A game named for this run is played as it last was; the stored choices are those of the last run's game.
    if (overrides.Game && memory) {
        // An empty remembered engine keeps the stored one, whereas remembered arguments replace
        // the stored ones even when empty.
        if (!memory->Engine.isEmpty())
            choices.Engine = memory->Engine;
        choices.Arguments = memory->Arguments;
        choices.Hipnotic = memory->Expansion == QLatin1String("hipnotic");
        choices.Rogue = memory->Expansion == QLatin1String("rogue");
    }
    // Not tied to --game: these two switches are taken from the game's memory alone, so a plain
    // --run needs them here too.
    if (memory && game.Kind == TKind::Folder) {
        choices.Quoth = memory->Expansion == QLatin1String("quoth");
        choices.Nehahra = memory->Expansion == QLatin1String("nehahra");
    }
    // The built-in games decide the expansion switches themselves.
    if (game.Kind != TKind::Folder) {
        // Must follow the memory step. If the base game's memory says "hipnotic", that step sets
        // Hipnotic and this one clears it again.
        choices.Hipnotic = game.Kind == TKind::Hipnotic;
        choices.Rogue = game.Kind == TKind::Rogue;
    }
    if (game.Kind == TKind::Folder)
        choices.Game = game.Folder;
    // Comes after the memory, so that --engine wins over the engine the game was last played with.
    if (overrides.Engine)
        choices.Engine = *overrides.Engine;
    // --skill 0 to 3 becomes 1 to 4; --skill 1 gives 2, the "Normal" entry.
    if (overrides.Skill)
        choices.Skill = *overrides.Skill + 1;   // the window's index: 0 is "Default"

    if (choices.Engine.isEmpty())
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun", "No engine is set: choose one in the window or give --engine.")
                .toStdString());
    // EngineFile gets the Quake directory too, so the check is made on the file it works out, not
    // on the text as stored.
    if (!FileExists(EngineFile(choices.Engine, scanned.QuakeDirectory)))
        throw TStoredRunError(QCoreApplication::translate("StoredRun", "The engine \"%1\" was not found.")
                                  .arg(choices.Engine)
                                  .toStdString());
    TEngineCommand command = ComposeCommand(choices);
    // Added after composing, so the player's own arguments end the line in the order given.
    command.Arguments += overrides.EngineArguments;
    return {command, scanned.QuakeDirectory};
}

// Chooses no game, so a folder without a base game still gives its list; an unset or missing
// directory throws.
QStringList StoredGames(const TXmlConfig& cfg)
{
    TScannedGame scanned;
    Scan(cfg, scanned);
    return scanned.Games.Texts;
}

// Without a name this lists the maps of the game a plain --run would choose, as both go through
// ScanAndChooseGame.
QStringList StoredMaps(const TXmlConfig& cfg, const std::optional<QString>& game)
{
    TScannedGame scanned;
    ScanAndChooseGame(cfg, game, scanned);
    return MapRows(scanned.Catalogue, scanned.Games.Items[size_t(scanned.GameRow)]).Texts;
}
