// The file services on POSIX: links.
#include "FileServicesFixture.h"

namespace {

TEST_F(FileServices, ExistenceTestsFollowLinksButALinkIsThereWhereverItLeads)
{
    MakeFolders(Path("folder"));
    File("file");
    MakeLink(Path("folder"), Path("folderLink"));
    MakeLink(Path("file"), Path("fileLink"));
    // The target is never made, so FolderExists and FileExists, which follow the link, both say
    // no, while EntryExists looks at the link itself and says yes.
    MakeLink(Path("nowhere"), Path("danglingLink"));
    ExpectExistence({
        {Path("folderLink"), true, false, true},
        {Path("fileLink"), false, true, true},
        {Path("danglingLink"), false, false, true},
    });
}

}   // namespace
