#pragma once
// The nine values the launcher keeps in its settings file, under their keys, and what Run last started.

#include "settings/XmlConfig.h"
#include "vocabulary/BuiltInEntries.h"

#include <QString>

#include <optional>

// The window's side of the values: texts as the controls hold them (converted through the code page on the way
// to and from the store), defaults equal to the controls' initial values.
struct TLauncherSettings {
    QString QuakeDirectory, EngineExecutable;
    bool HipnoticChecked = false, RogueChecked = false, Bpp32Checked = true, WindowChecked = false;
    QString Mode = BuiltInEntry::kDesktopMode.toString();
    int Skill = 2;   // as read; the window decides which numbers choose an entry
    QString Arguments;
};

// The Games and Maps list texts chosen when Run last started the engine, each empty when none is stored. They live
// in an element of their own after the nine keys' sections, which readers that know only those keys leave alone.
struct TLastRun {
    QString Game, Map;
    // The expansion boxes as Run started; none in a file written before they were kept.
    std::optional<bool> HipnoticChecked, RogueChecked;
};

// Reads the nine keys, each falling back to its default.
TLauncherSettings ReadLauncherSettings(const TXmlConfig& cfg);
// A box whose value is missing or is no Boolean reads as none.
TLastRun ReadLastRun(const TXmlConfig& cfg);
// Puts all nine keys into the store in their fixed order, then the last run when one is given (only Run gives it):
// its game, map and each expansion box that has a value (one without keeps what the file holds). Writes no file: the
// caller decides when (TXmlConfig::WriteIfChanged).
void StoreLauncherSettings(TXmlConfig& cfg, const TLauncherSettings& values,
                           const std::optional<TLastRun>& lastRun = std::nullopt);
