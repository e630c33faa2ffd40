#pragma once
// The engine command line: composed from the window's current choices, and split again into the program to
// start and its argument text.

#include <QString>

// The window's choices that the command line is made of, read from the controls at the moment of composing.
// Every member has an initializer, so a designated initializer may name only the choices it sets.
struct TCommandChoices {
    QString Engine{};   // text of the engine field
    bool Hipnotic = false, Rogue = false;
    QString Game{};   // the chosen game: a game folder, or "(id1)", "(hipnotic)", "(rogue)"
    QString Map{};   // the chosen map's name, or "(start)"
    QString Mode{};   // current text of the mode box
    bool Bpp32 = false, Window = false;
    QString Arguments{};   // the extra-arguments field, as typed
    int Skill = 0;   // selected index of the skill box: 0 "Default", -1 when none
    int DesktopWidth = 0, DesktopHeight = 0;   // full geometry of the monitor that holds the window, device pixels
};

// The file-name part of an engine path: what follows the last '\\', '/' or ':'; the whole text when none occurs.
QString EngineFileName(const QString& engineText);

// The command line for the choices: the engine's file name, then the switches in their fixed order, joined by
// single blanks; the choices' texts go in unchanged, but a game or map name that holds a blank is put in double
// quotes, so it reaches the engine as one argument. "(hipnotic)" and "(rogue)" give their own expansion switch
// and "(id1)" none, whatever the expansion boxes say; no game gives no -game, no map no +map, no skill chosen
// ("Default" or none) no +skill. Characters below 33 are trimmed from both ends only.
QString ComposeCommandLine(const TCommandChoices& c);

struct TProgramAndArguments {
    QString Program;
    QString Arguments;
};

// Splits a command line at its first blank into program and argument text; without a blank the program is
// empty and the whole text is the argument text. When the line begins with engineFileName (not empty) followed
// by a blank or the end, that whole name is the program, so an engine whose file name holds a blank still starts.
TProgramAndArguments SplitCommandLine(const QString& commandLine, const QString& engineFileName);
