#pragma once
// The entries in parentheses that the Games and Maps lists and the mode box offer besides what a scan finds, and
// the game folders the built-in games stand for.

#include <QStringView>

namespace BuiltInEntry {
inline constexpr QStringView kAll = u"(all)";   // every map of every game
inline constexpr QStringView kId1 = u"(id1)";   // the base game
inline constexpr QStringView kHipnotic = u"(hipnotic)";   // the first expansion
inline constexpr QStringView kRogue = u"(rogue)";   // the second expansion
inline constexpr QStringView kStart = u"(start)";   // a game's map named start
inline constexpr QStringView kDefaultMode = u"(default)";   // the engine's own video mode
inline constexpr QStringView kDesktopMode = u"(desktop)";   // the size of the monitor that holds the window
}   // namespace BuiltInEntry

// Found in any letter case of A to Z.
namespace GameFolder {
inline constexpr QStringView kId1 = u"id1";
inline constexpr QStringView kHipnotic = u"hipnotic";
inline constexpr QStringView kRogue = u"rogue";
}   // namespace GameFolder
