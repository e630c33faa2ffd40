#pragma once
// The engine command: composed from the window's current choices as a program and the arguments it receives, and
// the line the window shows for it.

#include <QString>
#include <QStringList>
#include <QStringView>

// The window's choices that the command is made of, read from the controls and the rows they stand for at the
// moment of composing. Every member has an initializer, so a designated initializer may name only the choices it
// sets.
struct TCommandChoices {
    QString Engine{};   // text of the engine field
    bool Hipnotic = false, Rogue = false;   // the expansion switches to pass, as the boxes show them
    bool Quoth = false, Nehahra = false;   // the base mods' switches, passed after the expansions'
    QString Game{};   // the game folder to pass after -game; empty for the base game and the expansions
    QString Map{};   // the map to pass after +map ("start" for the start map); empty for none
    // What the engine starts with in place of +map, each empty for none: a save to load, a demo to play, or a demo
    // to record while Map is played.
    QString Load{}, PlayDemo{}, Record{};
    QString Mode{};   // current text of the mode box
    bool Bpp32 = false, Window = false;
    QString Arguments{};   // the extra-arguments field, as typed
    int Skill = 0;   // selected index of the skill box: 0 "Default", -1 when none
    int DesktopWidth = 0, DesktopHeight = 0;   // full geometry of the monitor that holds the window, device pixels
};

// What Run starts, and what the command line field shows of it.
struct TEngineCommand {
    QString Program;   // the engine field's text
    QStringList Arguments;   // each as the engine receives it
    // The engine's file name and the switches in their fixed order, joined by single blanks: a game or map name
    // that holds a blank stands in double quotes, the extra arguments as typed; characters below 33 are trimmed
    // from both ends only.
    QString Shown;
    // Why it must not start, one sentence: a name passed to the engine that its console would read as more than a
    // name (ConsoleNameRefusal). Empty when it may. EngineStart hands it on, and ExecuteAndWait starts nothing then.
    QString Refusal{};
};

// The file-name part of an engine path: what follows the last '\\', '/' or ':'; the whole text when none occurs.
QString EngineFileName(const QString& engineText);

// The command for the choices: the expansion switches, the base mods' switches, -game, the video mode, -bpp 32, -window, the extra arguments
// split by SplitArguments, +skill (none for "Default" or no choice), and last what the engine starts with: +load,
// else +playdemo, else +record with the map, else +map. Its refusal names the first of the names passed that the
// console would misread: the game, then the map, then the save or demo; the extra arguments are the player's own.
TEngineCommand ComposeCommand(const TCommandChoices& choices);
