#pragma once
// A shortcut that starts a choice again with one click: the launcher run without its window ("ostryx --run" with
// the choice's overrides). On Linux a desktop entry in the user's applications folder, which the desktop's menu and
// launchers list; on Windows a shell link on the desktop.

#include <QString>
#include <QStringList>

struct TShortcut {
    QString Name;   // what the menu or desktop shows: "Quake: ad, ad_start"
    QString Program;   // the launcher's own executable
    QStringList Arguments;   // "--run" and the overrides
};

// The arguments that run the choice: --run, then --game, --map, --skill and --engine for those given (a skill below
// 0 is none).
QStringList ShortcutArguments(const QString& game, const QString& map, int skill, const QString& engine);

// What a shortcut says it does (the menu's or the link's tool tip), in the player's language.
QString ShortcutComment();

// Writes the shortcut into folder (created when missing), under a file name made of its name's letters and digits,
// replacing one of that name. The path written. Throws std::runtime_error "Unable to create file \"<path>\"".
QString CreateShortcut(const TShortcut& shortcut, const QString& folder);

// Where shortcuts go: $XDG_DATA_HOME/applications (~/.local/share/applications) on Linux, the desktop on Windows.
QString ShortcutFolder();

// POSIX: the desktop entry's text, each argument of its Exec key quoted so the desktop hands it over whole.
QString DesktopEntryText(const TShortcut& shortcut);
