// The file services on every platform: existence tests and the Quake Injector check.
#include "DiscoveryFixtures.h"

#include "discovery/FileSystem.h"

namespace {

TEST_F(FileServices, ExistenceTestsTellFoldersFromFiles)
{
    MakeFolders(Path("folder"));
    File("file");
    struct TCase {
        QString Path;
        bool Folder;
        bool File;
    };
    const TCase cases[] = {
        {Path("folder"), true, false},
        {Path("file"), false, true},
        {Path("missing"), false, false},
        {Path("missing/file"), false, false},
        {QString(), false, false},
        // A zero character would cut the path short, to an entry that exists.
        {Path("file") + QChar(u'\0') + "x", false, false},
        {Path("folder") + QChar(u'\0') + "x", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        EXPECT_EQ(FolderExists(c.Path), c.Folder);
        EXPECT_EQ(FileExists(c.Path), c.File);
    }
}

TEST_F(FileServices, QuakeInjectorIsAFileOfThatNameInAnyCase)
{
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    MakeFolders(Path("quakeinjector.jar"));
    EXPECT_FALSE(QuakeInjectorPresent(FDir.path()));
    QTemporaryDir other;
    WriteBytes(other.filePath("QuakeInjector.JAR"), "jar");
    EXPECT_TRUE(QuakeInjectorPresent(other.path()));
    EXPECT_TRUE(QuakeInjectorPresent(other.path() + PathSeparator()));
    EXPECT_FALSE(QuakeInjectorPresent(other.filePath("missing")));
}

} // namespace
