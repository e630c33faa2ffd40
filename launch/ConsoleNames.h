#pragma once
// Names the engine's console reads: the game after -game and the map, demo or save after +map, +playdemo, +record
// and +load. The engine joins its + arguments into console text, where ';' and a line break end a command and '"'
// quotes, and the classic engines' own parsing also ends a + command at the next '+' or '-', even inside a word;
// a name that begins with '-' is read as a switch. Such a name would run commands it never named.

#include <QString>

// What the name stands for, which the refusal names.
enum class TConsoleName { Game, Map, Demo, Save };

// Why the name cannot be handed to the engine, as one sentence that shows it (control characters written as
// escapes, "\n", "\x1B"); empty when it can. A name holding ';', '"', '+', a line break or another control
// character, or beginning with '-', cannot. A '-' inside a name is let through: the classic engines cut the name
// there, which starts a wrong map at worst and runs nothing.
QString ConsoleNameRefusal(TConsoleName kind, const QString& name);
