#include "filesystem/FolderIdSet.h"

#include <gtest/gtest.h>

#include <cstdint>

// Enough identities to grow the table several times, each once and then again; node numbers alike but for their
// low bits, as on one volume, and the same node number on two volumes, which are two folders.
TEST(FolderIdSet, EachIdentityIsNewOnceHoweverManyThereAre)
{
    TFolderIdSet entered;
    constexpr std::uint64_t kFolders = 20000;
    for (std::uint64_t node = 1; node <= kFolders; ++node) {
        ASSERT_TRUE(entered.Insert({.Volume = 7, .Node = node})) << node;
        ASSERT_TRUE(entered.Insert({.Volume = 8, .Node = node})) << node;
    }
    for (std::uint64_t node = 1; node <= kFolders; ++node) {
        EXPECT_FALSE(entered.Insert({.Volume = 7, .Node = node})) << node;
        EXPECT_FALSE(entered.Insert({.Volume = 8, .Node = node})) << node;
    }
    EXPECT_TRUE(entered.Insert({.Volume = 7, .Node = kFolders + 1}));
}
