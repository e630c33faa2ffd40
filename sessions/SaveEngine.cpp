#include "sessions/SaveEngine.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Each engine's user folder: the start of its family's file names, and its name as players know it.
struct TFolderEngine {
    TSaveFolder Folder;
    QLatin1StringView FileNameStart;
    const char* Name;
};

constexpr std::array<TFolderEngine, 5> kFolderEngines{{
    {TSaveFolder::Ironwail, QLatin1StringView("ironwail"), "Ironwail"},
    {TSaveFolder::VkQuake, QLatin1StringView("vkquake"), "vkQuake"},
    {TSaveFolder::QuakeSpasm, QLatin1StringView("quakespasm"), "QuakeSpasm"},
    {TSaveFolder::FteQW, QLatin1StringView("fteqw"), "FTEQW"},
    {TSaveFolder::ReRelease, QLatin1StringView("quake_x64_steam"),
     QT_TRANSLATE_NOOP("Sessions", "the re-release (Quake_x64_steam)")},
}};

// The entry of the folder; nullptr for the game's folder.
const TFolderEngine* EngineOf(TSaveFolder folder)
{
    const auto found = std::find_if(kFolderEngines.begin(), kFolderEngines.end(),
                                    [folder](const TFolderEngine& entry) { return entry.Folder == folder; });
    return found == kFolderEngines.end() ? nullptr : &*found;
}

}   // namespace

QString SaveFolderEngine(TSaveFolder folder)
{
    const TFolderEngine* engine = EngineOf(folder);
    // The engines' own names are the same in every language; the re-release is named in words.
    return engine ? QCoreApplication::translate("Sessions", engine->Name) : QString();
}

bool EngineLoadsSavesOf(const QString& engineFileName, TSaveFolder folder)
{
    const TFolderEngine* engine = EngineOf(folder);
    return !engine || engineFileName.startsWith(engine->FileNameStart, Qt::CaseInsensitive);
}
