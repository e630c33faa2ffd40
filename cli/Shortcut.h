#pragma once
// A shortcut that starts a choice again with one click: the launcher run without its window ("ostryx --run" with
// the choice's overrides). On Linux a desktop entry in the user's applications folder, which the desktop's menu and
// launchers list; on Windows a shell link on the desktop.

#include <QString>
#include <QStringList>

#include <optional>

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

// Where a shortcut goes in a folder, and what is there.
struct TShortcutPlace {
    QString Path;
    // A shortcut for the same game and map is there that starts it otherwise (another skill or engine): writing
    // replaces it, which only the player decides.
    bool Taken = false;
};

// The file named after the shortcut's name (ShortcutFileName) when it is free or holds a shortcut for the same game
// and map; otherwise the same name numbered 2, 3, …, the first such. A file name cannot tell every two names apart
// (letter case, characters it cannot hold), so a shortcut of another choice is never written over.
TShortcutPlace ShortcutPlace(const TShortcut& shortcut, const QString& folder);
// Writes the shortcut at its place in folder (created when missing), unless the place is taken: then nothing is
// written and the path is empty. The path written. Throws std::runtime_error "Unable to create file \"<path>\"".
QString CreateShortcut(const TShortcut& shortcut, const QString& folder);
// Writes the shortcut at path, replacing what is there. Throws as CreateShortcut.
void WriteShortcut(const TShortcut& shortcut, const QString& path);

// Where shortcuts go: $XDG_DATA_HOME/applications (~/.local/share/applications) on Linux, the desktop on Windows.
QString ShortcutFolder();

// Platform: the file name of the shortcut with that name, numbered when number is above 1. POSIX: "ostryx-", the
// name's letters and digits of any script in lower case with '-' for every other character, then ".desktop".
// Windows: the name with '-' for the characters a file name cannot hold, then ".lnk".
QString ShortcutFileName(const QString& name, int number);
// Platform: the arguments the shortcut at path runs the launcher with; none when no shortcut can be read there.
std::optional<QStringList> ShortcutArgumentsAt(const QString& path);

// POSIX: the desktop entry's text, each argument of its Exec key quoted so the desktop hands it over whole.
QString DesktopEntryText(const TShortcut& shortcut);
