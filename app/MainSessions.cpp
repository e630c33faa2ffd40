// The saves and demos window as the launcher's window opens and answers it: it shows the game of the chosen rows
// and follows them, and a save loaded, a demo played or recorded starts the engine as Run does.

#include "app/MainUnit.h"
#include "app/sessions/SessionsWindow.h"
#include "sessions/SaveEngine.h"

namespace {

TSessionsGame SessionsGameOf(const QString& quakeFolder, const TCommandChoices& choices)
{
    return {quakeFolder, GameFolderOf(choices), choices.Map};
}

}   // namespace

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
                [this](const TSaveFile& save) { FBinder->Act([&] { LoadSave(save); }); });
        connect(FSessionsWindow, &TSessionsWindow::PlayDemoRequested, this, [this](const QString& demo) {
            FBinder->Act([&] { RunSession([&](TCommandChoices& choices) { choices.PlayDemo = demo; }); });
        });
        connect(FSessionsWindow, &TSessionsWindow::RecordRequested, this, [this](const QString& demo) {
            FBinder->Act([&] { RunSession([&](TCommandChoices& choices) { choices.Record = demo; }); });
        });
    }
    FSessionsWindow->Open(SessionsGameOf(FChoices.QuakeDirectory(), FChoices.RowChoices()));
}

void TMain::FollowChoiceInSessions()
{
    if (FSessionsWindow && FSessionsWindow->isVisible())
        FSessionsWindow->Show(SessionsGameOf(FChoices.QuakeDirectory(), FChoices.RowChoices()), false);
}

void TMain::LoadSave(const TSaveFile& save)
{
    // An engine finds the saves of its own user folder only; the save says which engine that is.
    if (!EngineLoadsSavesOf(EngineFileName(FChoices.Engine()), save.Folder)) {
        ShowPlainMessage(tr("The save \"%1\" lies in %2's own folder, where only that engine finds it. "
                            "Choose %2 as the engine to load it.")
                             .arg(save.Name, SaveFolderEngine(save.Folder)));
        return;
    }
    RunSession([&](TCommandChoices& choices) { choices.Load = save.Name; });
}

void TMain::RunSession(const std::function<void(TCommandChoices&)>& startWith)
{
    // The window follows the chosen rows, so what it lists is of the game the choices start; a scan that changes
    // them starts nothing.
    if (!CheckStart(true))
        return;
    TCommandChoices choices = FChoices.RowChoices();
    startWith(choices);
    RunEngine(ComposeCommand(choices), FSessionsWindow, [this] {
        // The engine may have saved or recorded.
        FSessionsWindow->Show(SessionsGameOf(FChoices.QuakeDirectory(), FChoices.RowChoices()), true);
    });
}
