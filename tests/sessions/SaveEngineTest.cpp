// Which engine loads a save again: any for the game's folder, the family's own for its user folder.
#include "tests/QStringPrinter.h"

#include "sessions/SaveEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveEngine, AnEngineLoadsTheSavesOfItsOwnFolderAndOfTheGamesFolder)
{
    // The family's name must open the engine's file name; what follows it, such as "-sdl2", "64"
    // or ".exe", does not matter. Hence "my-ironwail" is refused, and an empty engine name matches
    // no family.
    const struct {
        const char* Engine;
        TSaveFolder Folder;
        bool Loads;
    } cases[] = {
        {"glquake", TSaveFolder::GameFolder, true},     {"vkQuake.exe", TSaveFolder::VkQuake, true},
        {"ironwail-sdl2", TSaveFolder::Ironwail, true}, {"Quake_x64_steam.exe", TSaveFolder::ReRelease, true},
        {"quakespasm", TSaveFolder::Ironwail, false},   {"my-ironwail", TSaveFolder::Ironwail, false},
        {"fteqw64", TSaveFolder::FteQW, true},          {"", TSaveFolder::QuakeSpasm, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Engine);
        EXPECT_EQ(EngineLoadsSavesOf(row.Engine, row.Folder), row.Loads);
    }
    // The game's folder belongs to no single family, so it names no engine.
    EXPECT_EQ(SaveFolderEngine(TSaveFolder::GameFolder), "");
    EXPECT_EQ(SaveFolderEngine(TSaveFolder::VkQuake), "vkQuake");
}

}   // namespace
