// The arguments a shortcut runs the launcher with.
#include "tests/QStringPrinter.h"

#include "cli/Shortcut.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortcutArguments, RunWithTheOverridesGivenEachInOneArgument)
{
    EXPECT_EQ(ShortcutArguments("my mod", "-odd", 0, "/opt/q"),
              (QStringList{"--run", "--game=my mod", "--map=-odd", "--skill=0", "--engine=/opt/q"}));
    EXPECT_EQ(ShortcutArguments("", "", -1, ""), QStringList{"--run"});
}

}   // namespace
