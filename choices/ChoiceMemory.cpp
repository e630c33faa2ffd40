// What play sessions keep: each game's own engine, expansion and arguments, brought back when the player chooses the
// game again and kept apart from every other game's, and the engines the player has run.

#include "choices/PlayerChoices.h"

#include "discovery/EngineGuess.h"

TGameMemory TPlayerChoices::CurrentValues(const QString& game) const
{
    QString expansion;
    for (const TExpansion box : kExpansions) {
        if (Box(box).Checked)
            expansion = ExpansionName(box);
    }
    return {game, FEngine, expansion, FArguments};
}

void TPlayerChoices::RecallGameChoices()
{
    if (FGameRow < 0)
        return;
    const QString key = GameMemoryKey(FGames.Items[std::size_t(FGameRow)]);
    const TGameMemory* memory = key.isEmpty() ? nullptr : FindGameMemory(FGameMemories, key);
    if (!memory) {
        ForgetRecall();
        return;
    }
    const TGameMemory recalled = *memory;
    // What the fields held before any game brought its own, to go back to when a game without its own comes next.
    const TGameMemory before = FRecalled ? FRecalled->Before : CurrentValues(QString());
    if (!recalled.Engine.isEmpty())
        PutEngine(recalled.Engine);
    PutArguments(recalled.Arguments);
    // A built-in game keeps the boxes it locked; a box the Quake folder no longer offers stays unticked.
    if (!FExpansionsLocked) {
        for (const TExpansion box : kExpansions) {
            if (recalled.Expansion == ExpansionName(box) && Box(box).Enabled && Box(box).Offered)
                PutBox(box, true);
            else if (recalled.Expansion.isEmpty())
                PutBox(box, false);
        }
    }
    FRecalled = TRecalled{key, before, CurrentValues(key)};
    Compose();
    SavePoint();
}

void TPlayerChoices::ForgetRecall()
{
    // A value the player changed since is the player's own and stays; one that is still the game's goes back.
    if (!FRecalled)
        return;
    const TRecalled recalled = *std::exchange(FRecalled, std::nullopt);
    if (FEngine == recalled.Recalled.Engine)
        PutEngine(recalled.Before.Engine);
    if (FArguments == recalled.Recalled.Arguments)
        PutArguments(recalled.Before.Arguments);
    if (!FExpansionsLocked && CurrentValues(QString()).Expansion == recalled.Recalled.Expansion) {
        for (const TExpansion box : kExpansions) {
            const QString name = ExpansionName(box);
            if (name == recalled.Before.Expansion && Box(box).Enabled && Box(box).Offered)
                PutBox(box, true);
            else if (name == recalled.Recalled.Expansion)
                PutBox(box, false);
        }
    }
    Compose();
}

void TPlayerChoices::RememberGameChoices()
{
    const std::optional<TGameChoice> game = ChosenGame();
    const QString key = game ? GameMemoryKey(*game) : QString();
    if (key.isEmpty())
        return;
    const TGameMemory values = CurrentValues(key);
    FGameMemories = WithGameMemory(FGameMemories, values);
    // The game's values are what it ran with now.
    if (FRecalled && FRecalled->Game == key)
        FRecalled->Recalled = values;
}

void TPlayerChoices::RememberRun()
{
    RememberGameChoices();
    // One save point, with the last run: the file keeps its elements in the order they were first written.
    AddUsedEngine();
    SavePoint(TLastRun{FGameRow >= 0 ? FGames.Texts[FGameRow] : QString(),
                       FMapRow >= 0 ? FMaps.Texts[FMapRow] : QString(), Box(TExpansion::Hipnotic).Checked,
                       Box(TExpansion::Rogue).Checked});
}

bool TPlayerChoices::AddUsedEngine()
{
    const QStringList used = WithEngineUsed(FUsedEngines, FEngine);
    if (used == FUsedEngines)
        return false;
    FUsedEngines = used;
    UpdateKnownEngines();
    return true;
}

void TPlayerChoices::RememberEngine()
{
    if (AddUsedEngine())
        SavePoint();
}

void TPlayerChoices::UpdateKnownEngines()
{
    QStringList offered = FUsedEngines;
    for (const QString& found : FindEngines(FQuakeDirectory, qEnvironmentVariable("PATH"))) {
        if (!offered.contains(found))
            offered.append(found);
    }
    FKnownEngines = offered;
    Tell(TChoicePart::KnownEngines);
}
