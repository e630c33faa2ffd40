// What the command line's menu does: copies the command that runs, and writes a shortcut that runs the chosen game
// and map again without the window.

#include "app/MainUnit.h"
#include "app/widgets/PlainText.h"
#include "cli/Shortcut.h"
#include "launch/EngineStart.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

void TMain::CopyCommand()
{
    QGuiApplication::clipboard()->setText(ShellCommandLine(EngineStart(FChoices.Command(), FChoices.QuakeDirectory())));
}

void TMain::CreateShortcutForChoice()
{
    // Under "(all)" the map's own game, and the map as that game's list names it.
    const std::optional<TGameChoice> game = FChoices.ChosenGame();
    if (!game || game->Kind == TGameChoice::TKind::All) {
        ShowPlainMessage(tr("Choose a game and a map to create a shortcut for."));
        return;
    }
    // The shortcut would start the same names.
    if (Refused(FChoices.Command()))
        return;
    const QString gameText = FChoices.ChosenGameText();
    const QString mapText = FChoices.ChosenMapText();
    // Entry 0 of the skill box is "Default", which the shortcut leaves to the stored choice. The name, which the
    // shortcut's file name is made of, is the same in every language.
    const TShortcut shortcut{mapText.isEmpty() ? QStringLiteral("Quake: %1").arg(gameText)
                                               : QStringLiteral("Quake: %1, %2").arg(gameText, mapText),
                             QCoreApplication::applicationFilePath(),
                             ShortcutArguments(gameText, mapText, FChoices.Skill() - 1, FChoices.Engine())};
    try {
        const TShortcutPlace place = ShortcutPlace(shortcut, ShortcutFolder());
        if (place.Taken) {
            TPlainMessageBox ask(QMessageBox::Question, QStringLiteral("Ostryx"),
                                 tr("The shortcut \"%1\" starts this game and map in another way already. Replace it?")
                                     .arg(shortcut.Name),
                                 QMessageBox::Yes | QMessageBox::No, this);
            ask.setObjectName(QStringLiteral("ReplaceShortcutBox"));
            ask.setDefaultButton(QMessageBox::No);
            if (ask.exec() != QMessageBox::Yes)
                return;
        }
        WriteShortcut(shortcut, place.Path);
        ShowPlainMessage(tr("The shortcut \"%1\" was created: %2").arg(shortcut.Name, place.Path));
    } catch (const std::exception& error) {
        ShowProblem(QString::fromUtf8(error.what()));
    }
}
