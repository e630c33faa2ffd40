#include "sessions/SaveEngine.h"

namespace {

// The start of the engine family's file names.
QLatin1StringView FileNameStart(TSaveFolder folder)
{
    switch (folder) {
    case TSaveFolder::GameFolder:
        return QLatin1StringView();
    case TSaveFolder::Ironwail:
        return QLatin1StringView("ironwail");
    case TSaveFolder::VkQuake:
        return QLatin1StringView("vkquake");
    case TSaveFolder::QuakeSpasm:
        return QLatin1StringView("quakespasm");
    case TSaveFolder::FteQW:
        return QLatin1StringView("fteqw");
    case TSaveFolder::ReRelease:
        return QLatin1StringView("quake_x64_steam");
    }
    return QLatin1StringView();
}

}   // namespace

QString SaveFolderEngine(TSaveFolder folder)
{
    switch (folder) {
    case TSaveFolder::GameFolder:
        return QString();
    case TSaveFolder::ReRelease:
        return QStringLiteral("the re-release (Quake_x64_steam)");
    case TSaveFolder::VkQuake:
        return QStringLiteral("vkQuake");
    case TSaveFolder::FteQW:
        return QStringLiteral("FTEQW");
    case TSaveFolder::QuakeSpasm:
        return QStringLiteral("QuakeSpasm");
    case TSaveFolder::Ironwail:
        return QStringLiteral("Ironwail");
    }
    return QString();
}

bool EngineLoadsSavesOf(const QString& engineFileName, TSaveFolder folder)
{
    const QLatin1StringView start = FileNameStart(folder);
    return start.isEmpty() || engineFileName.startsWith(start, Qt::CaseInsensitive);
}
