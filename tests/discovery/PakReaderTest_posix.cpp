// The pak reader on POSIX file systems.
#include "DiscoveryFixtures.h"

namespace {

TEST_F(PakReader, FailingReadIsAReadErrorNotAnEmptyArchive)
{
    // A folder opens like a file, has a size, but every read of it fails rather than ending early.
    const QTemporaryDir folder;
    EXPECT_EQ(ErrorOfFile(folder.path()), "Stream read error");
}

}   // namespace
