#pragma once
// What the window tells the player when the engine ended badly.

#include "launch/EngineLog.h"
#include "launch/ProcessStart.h"

#include <QString>

// How many of the engine's last lines the message shows.
constexpr int kEngineEndLines = 15;

// Empty when the engine ended normally (exit code 0, no signal). Otherwise "The engine ended with exit code <n>.",
// for an exit code that is a Windows exception status "The engine ended with exception 0x<8 hex digits> (<name>).",
// or "The engine was ended by signal <n> (<name>).", each without the name when it is unknown; then, after an empty
// line, the last lines of its output when it wrote any.
QString EngineEndMessage(const TProcessEnd& end, const TEngineLog& output);
