// The file services on POSIX: links.
#include "FileServicesFixture.h"

namespace {

// Makes one link to a folder, one to a file and one to nothing, and expects each to be judged by
// its target.
TEST_F(FileServices, ExistenceTestsFollowLinks)
{
    MakeFolders(Path("folder"));
    File("file");
    MakeLink(Path("folder"), Path("folderLink"));
    MakeLink(Path("file"), Path("fileLink"));
    MakeLink(Path("nowhere"), Path("danglingLink"));
    ExpectExistence({
        {Path("folderLink"), true, false},
        {Path("fileLink"), false, true},
        {Path("danglingLink"), false, false},
    });
}

}   // namespace
