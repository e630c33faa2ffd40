// The saves and demos window as the launcher's window opens and answers it: it shows the game of the chosen rows
// and follows them, and a save loaded, a demo played or recorded starts the engine as Run does.

#include "app/MainUnit.h"
#include "app/sessions/SessionsWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "sessions/SaveEngine.h"

#include <QLineEdit>

namespace {

TSessionsGame SessionsGameOf(const QString& quakeFolder, const TCommandChoices& choices)
{
    return {quakeFolder, GameFolderOf(choices), choices.Map};
}

}   // namespace

TCommandChoices TMain::ChoicesInGameFolder(const QString& folder) const
{
    TCommandChoices choices = WindowChoices();
    choices.Quoth = choices.Nehahra = false;
    const auto is = [&](const char* name) { return folder.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("id1") || is("hipnotic") || is("rogue")) {
        choices.Hipnotic = is("hipnotic");
        choices.Rogue = is("rogue");
    } else {
        choices.Game = folder;
    }
    return choices;
}

void TMain::btSessionsClick()
{
    OpenSessions();
}

void TMain::OpenSessions()
{
    if (!CheckQuakeDirectory())
        return;
    if (!FSessionsWindow) {
        FSessionsWindow = new TSessionsWindow(SystemUserFolders(), this);
        connect(FSessionsWindow, &TSessionsWindow::LoadRequested, this,
                [this](const TSaveFile& save) { RunAction([&] { LoadSave(save); }); });
        connect(FSessionsWindow, &TSessionsWindow::PlayDemoRequested, this, [this](const QString& demo) {
            RunAction([&] {
                TCommandChoices choices = RowChoices();
                choices.PlayDemo = demo;
                RunSession(choices);
            });
        });
        connect(FSessionsWindow, &TSessionsWindow::RecordRequested, this, [this](const QString& demo) {
            RunAction([&] {
                TCommandChoices choices = RowChoices();
                choices.Record = demo;
                RunSession(choices);
            });
        });
    }
    FSessionsWindow->Open(SessionsGameOf(fnQuakeDir->text(), RowChoices()));
}

void TMain::FollowChoiceInSessions()
{
    if (FSessionsWindow && FSessionsWindow->isVisible())
        FSessionsWindow->Show(SessionsGameOf(fnQuakeDir->text(), RowChoices()), false);
}

void TMain::LoadSave(const TSaveFile& save)
{
    // An engine finds the saves of its own user folder only; the save says which engine that is.
    if (!EngineLoadsSavesOf(EngineFileName(fnEngine->text()), save.Folder)) {
        ShowPlainMessage(tr("The save \"%1\" lies in %2's own folder, where only that engine finds it. "
                            "Choose %2 as the engine to load it.")
                             .arg(save.Name, SaveFolderEngine(save.Folder)));
        return;
    }
    TCommandChoices choices = RowChoices();
    choices.Load = save.Name;
    RunSession(choices);
}

void TMain::RunSession(const TCommandChoices& choices)
{
    // The window follows the chosen rows, so what it lists is of the game the choices start.
    if (!CheckEngineStart())
        return;
    RunEngine(ComposeCommand(choices), FSessionsWindow);
    // The engine may have saved or recorded.
    FSessionsWindow->Show(SessionsGameOf(fnQuakeDir->text(), RowChoices()), true);
}
