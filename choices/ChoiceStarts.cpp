// What an engine start is made of: the choices of the rows, a game folder's, a release's, and the checks before any
// start.

#include "choices/PlayerChoices.h"

#include "filesystem/FileSystem.h"
#include "launch/EngineStart.h"
#include "vocabulary/BuiltInEntries.h"

QString GameFolderOf(const TCommandChoices& choices)
{
    // A built-in game passes no -game but its switch.
    if (!choices.Game.isEmpty())
        return choices.Game;
    return choices.Hipnotic ? GameFolder::kHipnotic.toString()
           : choices.Rogue  ? GameFolder::kRogue.toString()
                            : GameFolder::kId1.toString();
}

TCommandChoices TPlayerChoices::RowChoices() const
{
    TCommandChoices choices{.Engine = FEngine,
                            .Hipnotic = Box(TExpansion::Hipnotic).Checked,
                            .Rogue = Box(TExpansion::Rogue).Checked,
                            .Quoth = Box(TExpansion::Quoth).Checked,
                            .Nehahra = Box(TExpansion::Nehahra).Checked,
                            .Mode = FMode,
                            .Bpp32 = FBpp32,
                            .Window = FWindow,
                            .Arguments = FArguments,
                            .Skill = FSkill};
    if (FMode == BuiltInEntry::kDesktopMode && FDesktopSize) {
        const QSize desktop = FDesktopSize();
        choices.DesktopWidth = desktop.width();
        choices.DesktopHeight = desktop.height();
    }
    const std::optional<TGameChoice> game = ChosenGame();
    if (game && game->Kind == TGameChoice::TKind::Folder)
        choices.Game = game->Folder;
    if (FMapRow >= 0) {
        const TMapInfo info = FCatalogue.Maps()[FMaps.Items[std::size_t(FMapRow)]];
        choices.Map = info.Start ? QStringLiteral("start") : info.Map.toString();
    }
    return choices;
}

TStartCheck TPlayerChoices::CheckStart()
{
    using TField = TChoiceProblem::TField;
    TStartCheck check;
    // A path pasted and started with Enter is taken as it would be on leaving its field.
    PutQuakeDirectory(PathAsPasted(FQuakeDirectory));
    PutEngine(PathAsPasted(FEngine));
    check.Problem = QuakeDirectoryProblem();
    if (check.Problem)
        return check;
    if (FEngine.isEmpty()) {
        check.Problem = TChoiceProblem{TField::Engine, tr("Select an engine executable to use")};
        return check;
    }
    if (!FileExists(EngineFile(FEngine, FQuakeDirectory))) {
        check.Problem = TChoiceProblem{
            TField::Engine, tr("The engine executable was not found. Please select a valid engine executable")};
        return check;
    }
    // The lists must be the folder's that starts: a folder typed and started with Enter is scanned first, and what
    // the scan changes of the command is no longer what the player saw.
    if (FQuakeDirectory != FScannedFolder) {
        const TEngineCommand shown = FCommand;
        check.Scanned = Scan();
        check.ChoiceChanged = FCommand.Program != shown.Program || FCommand.Arguments != shown.Arguments;
    }
    return check;
}

TCommandChoices TPlayerChoices::ChoicesInGameFolder(const QString& folder) const
{
    TCommandChoices choices = RowChoices();
    choices.Game.clear();
    choices.Map.clear();
    choices.Quoth = choices.Nehahra = false;
    const auto is = [&](QStringView name) { return folder.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(GameFolder::kId1) || is(GameFolder::kHipnotic) || is(GameFolder::kRogue)) {
        choices.Hipnotic = is(GameFolder::kHipnotic);
        choices.Rogue = is(GameFolder::kRogue);
    } else {
        choices.Game = folder;
    }
    return choices;
}

TCommandChoices TPlayerChoices::ReleaseChoices(const QString& gameFolder, const QStringList& recordArguments,
                                               const QString& map) const
{
    // The release's game and map with the other values; of the record's switches, only those it may pass.
    TCommandChoices choices = RowChoices();
    choices.Game = gameFolder;
    choices.Map = map;
    choices.Quoth = choices.Nehahra = false;   // the chosen game's, not the release's
    choices.Hipnotic = recordArguments.contains(QStringLiteral("-hipnotic"));
    choices.Rogue = recordArguments.contains(QStringLiteral("-rogue"));
    QStringList passed;
    for (qsizetype i = 0; i < recordArguments.size(); ++i) {
        const QString& argument = recordArguments[i];
        if (argument == QLatin1String("-game")) {
            ++i;
        } else if (argument != QLatin1String("-hipnotic") && argument != QLatin1String("-rogue")) {
            passed << argument;
        }
    }
    if (!choices.Arguments.isEmpty())
        passed << choices.Arguments;
    choices.Arguments = passed.join(u' ');
    return choices;
}
