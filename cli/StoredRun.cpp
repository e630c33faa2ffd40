/*
 * Turns the stored settings into an engine command or a list of games or maps, without a window.
 * Each public function makes a fresh TPlayerChoices, brings it to its starting state through
 * StartAsTheWindowDoes and reads the result from it. Only the run goes on to apply map, engine and
 * skill and to check the engine; a choice that cannot be used ends in a TStoredRunError.
 */
#include "cli/StoredRun.h"

#include "choices/PlayerChoices.h"
#include "filesystem/FileSystem.h"
#include "launch/EngineStart.h"

#include <QCoreApplication>

namespace {

// The choices as the window's start makes them of the settings, and the game named for this run chosen as the player
// would choose it.
void StartAsTheWindowDoes(const TXmlConfig& cfg, const std::optional<QString>& game, TPlayerChoices& choices)
{
    choices.Load(cfg);
    // Stored back, so that the checks below and the scan work with the same text.
    choices.SetQuakeDirectory(PathAsPasted(choices.QuakeDirectory()));
    const QString quakeDir = choices.QuakeDirectory();
    if (quakeDir.isEmpty())
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun", "No Quake directory is set: choose one in the window first.")
                .toStdString());
    if (!FolderExists(quakeDir))
        throw TStoredRunError(QCoreApplication::translate("StoredRun", "The Quake directory \"%1\" does not exist.")
                                  .arg(quakeDir)
                                  .toStdString());
    // An archive that cannot be read keeps only its own maps out of the lists, as in the window.
    (void)choices.Start();
    // Needs the games that the scan in Start has found, so it cannot come earlier.
    if (game && !choices.ChooseGameNamed(*game))
        throw TStoredRunError(QCoreApplication::translate(
                                  "StoredRun", "There is no game \"%1\" in \"%2\" (ostryx --list-games lists them).")
                                  .arg(*game, quakeDir)
                                  .toStdString());
}

}   // namespace

TStoredRun StoredRunCommand(const TXmlConfig& cfg, const TRunOverrides& overrides, QSize desktop)
{
    TPlayerChoices choices([desktop] { return desktop; });
    StartAsTheWindowDoes(cfg, overrides.Game, choices);
    // The map is looked up among the maps of the chosen game, so the game has to be settled first.
    if (overrides.Map && !choices.ChooseMapNamed(*overrides.Map)) {
        const int gameRow = choices.GameRow();
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun",
                                        "The game \"%1\" has no map \"%2\" (ostryx --list-maps \"%1\" lists them).")
                .arg(gameRow >= 0 ? choices.Games().Texts[gameRow] : QString(), *overrides.Map)
                .toStdString());
    }
    // Comes after the game, because choosing a game brings back the engine it last ran with, which
    // would replace this one.
    if (overrides.Engine)
        choices.SetEngine(*overrides.Engine);
    // Tested for presence, since 0 is a real skill: it becomes entry 1, and 3 becomes entry 4.
    if (overrides.Skill)
        choices.SetSkill(*overrides.Skill + 1);   // the skill box's entry: 0 is "Default"

    // Read back from the choices, so the checks cover an engine from the override, the settings or
    // the guess alike.
    const QString engine = choices.Engine();
    if (engine.isEmpty())
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun", "No engine is set: choose one in the window or give --engine.")
                .toStdString());
    if (!FileExists(EngineFile(engine, choices.QuakeDirectory())))
        throw TStoredRunError(
            QCoreApplication::translate("StoredRun", "The engine \"%1\" was not found.").arg(engine).toStdString());
    TEngineCommand command = choices.Command();
    command.Arguments += overrides.EngineArguments;
    return {command, choices.QuakeDirectory()};
}

QStringList StoredGames(const TXmlConfig& cfg)
{
    // No desktop size is needed, as no command is made here.
    TPlayerChoices choices({});
    StartAsTheWindowDoes(cfg, std::nullopt, choices);
    return choices.Games().Texts;
}

QStringList StoredMaps(const TXmlConfig& cfg, const std::optional<QString>& game)
{
    TPlayerChoices choices({});
    StartAsTheWindowDoes(cfg, game, choices);
    return choices.Maps().Texts;
}
