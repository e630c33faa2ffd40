// The choices and the settings file: the stored values taken at the start, and the save points.

#include "choices/PlayerChoices.h"

#include "filesystem/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

void TPlayerChoices::OpenSettings(const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    FFirstStart = !FileExists(file);
    // Open even when reading fails: the first save then replaces what could not be read, keeping it aside.
    FSettingsOpen = true;
    FSettings.SetFilename(file);
}

void TPlayerChoices::Load(const TXmlConfig& cfg)
{
    // Every stored value is taken before anything is saved.
    const QScopedValueRollback loading(FLoading, true);
    FLastRun = ReadLastRun(cfg);
    FStored = ReadLauncherSettings(cfg);
    FUsedEngines = ReadUsedEngines(cfg);
    FGameMemories = ReadGameMemories(cfg);
    const TGameMemory before = CurrentValues(QString());
    const bool bpp32 = FBpp32, window = FWindow;
    FQuakeDirectory = FStored.QuakeDirectory;
    FEngine = FStored.EngineExecutable;
    // Ticking Rogue after Hipnotic unticks Hipnotic.
    FBoxes[std::size_t(TExpansion::Rogue)].Checked = FStored.RogueChecked;
    FBoxes[std::size_t(TExpansion::Hipnotic)].Checked = FStored.HipnoticChecked && !FStored.RogueChecked;
    FBpp32 = FStored.Bpp32Checked;
    FWindow = FStored.WindowChecked;
    FMode = FStored.Mode;
    if (FStored.Skill >= -1 && FStored.Skill <= 4)
        FSkill = FStored.Skill;
    FArguments = FStored.Arguments;
    Tell(TChoicePart::QuakeDirectory | TChoicePart::Engine | TChoicePart::Boxes | TChoicePart::Options);
    // Nothing is composed before the player acts unless a value that composes it came from the file.
    if (CurrentValues(QString()) != before || FBpp32 != bpp32 || FWindow != window)
        Compose();
}

// A save point: the values go into the store at once, the file is written when the action ends (WriteSettings), so
// a failure there can no longer cut short what the action set off.
void TPlayerChoices::SavePoint(const std::optional<TLastRun>& lastRun)
{
    if (!FSettingsOpen || FLoading)
        return;
    TLauncherSettings values;
    values.QuakeDirectory = FQuakeDirectory;
    values.EngineExecutable = FEngine;
    values.HipnoticChecked = Box(TExpansion::Hipnotic).Checked;
    values.RogueChecked = Box(TExpansion::Rogue).Checked;
    values.Bpp32Checked = FBpp32;
    values.WindowChecked = FWindow;
    values.Mode = FMode;
    values.Skill = FSkill;
    values.Arguments = FArguments;
    StoreLauncherSettings(FSettings, values, lastRun);
    StoreUsedEngines(FSettings, FUsedEngines);
    StoreGameMemories(FSettings, FGameMemories);
    FWriteRequested = true;
}

void TPlayerChoices::SavePoint()
{
    SavePoint(std::nullopt);
}

void TPlayerChoices::WriteSettings()
{
    FWriteRequested = false;
    FSettings.WriteIfChanged();
}
