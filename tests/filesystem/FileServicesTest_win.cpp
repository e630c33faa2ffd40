// The file services against the Windows API: native paths and folder links.
#include "FileServicesFixture.h"

#include <QDir>

namespace {

TEST_F(FileServices, ExistenceTestsTakeNativePathsInAnyCase)
{
    MakeFolders(Path("Folder"));
    File("File.txt");
    // Qt gives paths with forward slashes, and the cases append backslashes. The first three
    // characters are the drive's root only while the temporary folder lies on a drive letter.
    const QString native = QDir::toNativeSeparators(FDir.path());
    ExpectExistence({
        {native + "\\Folder", true, false, true},
        {native + "\\FOLDER\\", true, false, true},
        {native + "\\file.TXT", false, true, true},
        {native.left(3), true, false, true},   // the drive's root, "C:\"
        {native + "\\Folder\\missing", false, false, false},
    });
}

TEST_F(FileServices, ExistenceTestsFollowFolderLinks)
{
    MakeFolders(Path("folder"));
    try {
        MakeFolderLink(Path("folder"), Path("link"));
    } catch (const std::runtime_error& error) {
        // Where the link cannot be made there is nothing to look at, so the test is skipped with
        // the reason, not failed.
        GTEST_SKIP() << error.what();
    }
    EXPECT_TRUE(FolderExists(Path("link")));
    EXPECT_FALSE(FileExists(Path("link")));
}

}   // namespace
