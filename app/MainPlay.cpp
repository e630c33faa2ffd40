// Play sessions in the launcher's window: the engines offered beside the engine field, what each game last ran
// with and brings back when the player chooses it again, and the base mods a game is played on.

#include "app/MainUnit.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/PathOffer.h"
#include "cli/Shortcut.h"
#include "discovery/BaseModNeeds.h"
#include "discovery/EngineGuess.h"
#include "filesystem/FileSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

using TKind = TGameChoice::TKind;

// The games that remember their choices: game folders and the base game, whose Games texts name them.
QString MemoryKey(const TGameChoice& game)
{
    return game.Kind == TKind::Folder || game.Kind == TKind::BaseGame ? GameText(game) : QString();
}

}   // namespace

std::array<std::pair<QCheckBox*, QLatin1StringView>, 4> TMain::ExpansionBoxes() const
{
    return {{{cbHipnotic, QLatin1StringView("hipnotic")},
             {cbRogue, QLatin1StringView("rogue")},
             {cbQuoth, QLatin1StringView("quoth")},
             {cbNehahra, QLatin1StringView("nehahra")}}};
}

void TMain::UpdateEngineOffer()
{
    QStringList offered = FUsedEngines;
    for (const QString& found : FindEngines(fnQuakeDir->text(), qEnvironmentVariable("PATH"))) {
        if (!offered.contains(found))
            offered.append(found);
    }
    FEngineOffer->SetPaths(offered);
}

bool TMain::RememberEngine()
{
    const QStringList used = WithEngineUsed(FUsedEngines, fnEngine->text());
    if (used == FUsedEngines)
        return false;
    FUsedEngines = used;
    UpdateEngineOffer();
    return true;
}

void TMain::RememberGameChoices()
{
    const QString key = MemoryKey(RowGame());
    if (key.isEmpty())
        return;
    QString expansion;
    for (const auto& [box, name] : ExpansionBoxes()) {
        if (box->isChecked())
            expansion = name;
    }
    FGameMemories = WithGameMemory(FGameMemories, {key, fnEngine->text(), expansion, edArgs->text()});
}

void TMain::RecallGameChoices()
{
    const TGameChoice* game = lbGames->SelectedItem();
    const TGameMemory* memory = game ? FindGameMemory(FGameMemories, MemoryKey(*game)) : nullptr;
    if (!memory)
        return;
    const TGameMemory recalled = *memory;
    if (!recalled.Engine.isEmpty())
        SetFieldText(fnEngine->Edit(), recalled.Engine);
    SetFieldText(edArgs, recalled.Arguments);
    // A built-in game keeps the boxes it locked; a box the Quake folder no longer offers stays unticked.
    if (!FExpansionsForced) {
        for (const auto& [box, name] : ExpansionBoxes()) {
            if (recalled.Expansion == name && box->isEnabled() && !box->isHidden())
                SetChecked(box, true);
            else if (recalled.Expansion.isEmpty())
                SetChecked(box, false);
        }
    }
    UpdateCommandLine();
    SaveSettings();
}

void TMain::OfferBaseMods(const TGameChoice& game)
{
    TBaseModNeeds offered;
    if (game.Kind == TKind::Folder) {
        offered = BaseModNeeds(fnQuakeDir->text(), game.Folder);
        // A base mod the player ticked for this game stays offered, whatever its texts say.
        if (const TGameMemory* memory = FindGameMemory(FGameMemories, MemoryKey(game))) {
            offered.Quoth = offered.Quoth || memory->Expansion == QLatin1String("quoth");
            offered.Nehahra = offered.Nehahra || memory->Expansion == QLatin1String("nehahra");
        }
    }
    bool shownChanged = false;
    for (const auto& [box, shown] : {std::pair{cbQuoth, offered.Quoth}, std::pair{cbNehahra, offered.Nehahra}}) {
        if (!shown)
            SetChecked(box, false);
        shownChanged = shownChanged || box->isHidden() == shown;
        box->setVisible(shown);
    }
    // The window is of fixed size: it widens for the boxes where it must, and never narrows again while shown.
    if (shownChanged)
        setFixedWidth(std::max(width(), minimumSizeHint().width()));
}

void TMain::CreateShortcutForChoice()
{
    // Under "(all)" the map's own game, and the map as that game's list names it.
    const std::uint32_t* map = lbMaps->SelectedItem();
    const TGameChoice game = RowGame();
    if (!lbGames->SelectedItem() || game.Kind == TKind::All) {
        ShowPlainMessage(tr("Choose a game and a map to create a shortcut for."));
        return;
    }
    // The shortcut would start the same names.
    if (Refused(ComposeCommand(RowChoices())))
        return;
    QString mapText;
    if (map) {
        const TMapInfo info = FCatalogue.Maps()[*map];
        mapText = info.Start ? QStringLiteral("(start)") : info.Map.toString();
    }
    // Index 0 of the skill box is "Default", which the shortcut leaves to the stored choice. The name, which the
    // shortcut's file name is made of, is the same in every language.
    const TShortcut shortcut{
        mapText.isEmpty() ? QStringLiteral("Quake: %1").arg(GameText(game))
                          : QStringLiteral("Quake: %1, %2").arg(GameText(game), mapText),
        QCoreApplication::applicationFilePath(),
        ShortcutArguments(GameText(game), mapText, cmbSkill->currentIndex() - 1, fnEngine->text())};
    try {
        const QString path = CreateShortcut(shortcut, ShortcutFolder());
        ShowPlainMessage(tr("The shortcut \"%1\" was created: %2").arg(shortcut.Name, path));
    } catch (const std::exception& error) {
        ShowProblem(QString::fromUtf8(error.what()));
    }
}
