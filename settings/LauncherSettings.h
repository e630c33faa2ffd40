#pragma once
// The nine values the launcher keeps in its settings file, under their keys.

#include "settings/XmlConfig.h"
#include "vocabulary/BuiltInEntries.h"

#include <QString>

// The window's side of the values: texts as the controls hold them (converted through the code page on the way
// to and from the store), defaults equal to the controls' initial values.
struct TLauncherSettings {
    QString QuakeDirectory, EngineExecutable;
    bool HipnoticChecked = false, RogueChecked = false, Bpp32Checked = true, WindowChecked = false;
    QString Mode = BuiltInEntry::kDesktopMode.toString();
    int Skill = 2;   // as read; the window decides which numbers choose an entry
    QString Arguments;
};

// Reads the nine keys, each falling back to its default.
TLauncherSettings ReadLauncherSettings(const TXmlConfig& cfg);
// Writes all nine keys in their fixed order, then WriteIfChanged (which may throw).
void WriteLauncherSettings(TXmlConfig& cfg, const TLauncherSettings& values);
