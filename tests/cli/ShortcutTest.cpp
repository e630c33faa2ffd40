// The arguments a shortcut runs the launcher with.
#include "tests/QStringPrinter.h"

#include "cli/Shortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ShortcutArguments, RunWithTheOverridesGivenEachInOneArgument)
{
    EXPECT_EQ(ShortcutArguments("my mod", "-odd", 0, "/opt/q"),
              (QStringList{"--run", "--game=my mod", "--map=-odd", "--skill=0", "--engine=/opt/q"}));
    EXPECT_EQ(ShortcutArguments("", "", -1, ""), QStringList{"--run"});
}

// Shortcuts whose names a file name cannot tell apart: letter case, and characters a file name cannot hold.
TEST(ShortcutPlace, EveryChoiceHasAFileOfItsOwnAndNoneIsReplacedByAnother)
{
    QTemporaryDir folder;
    const auto shortcut = [](const QString& game, const QString& map) {
        return TShortcut{"Quake: " + game + ", " + map, "/opt/ostryx/bin/ostryx", ShortcutArguments(game, map, -1, "")};
    };
    const TShortcut choices[] = {shortcut("my mod", "space map"), shortcut("my_mod", "space_map"),
                                 shortcut("my:mod", "space map"), shortcut("my/mod", "space map"),
                                 shortcut("My mod", "space map"), shortcut("qu\u00e4ke", "\u65e5\u672c")};
    QStringList paths;
    for (const TShortcut& choice : choices) {
        const QString path = CreateShortcut(choice, folder.path());
        ASSERT_FALSE(path.isEmpty()) << choice.Name.toStdString();
        EXPECT_FALSE(paths.contains(path)) << choice.Name.toStdString() << " took " << path.toStdString();
        paths << path;
    }
    EXPECT_TRUE(QFileInfo(paths.last()).fileName().contains("qu\u00e4ke")) << paths.last().toStdString();
    EXPECT_TRUE(QFileInfo(paths.last()).fileName().contains("\u65e5\u672c")) << paths.last().toStdString();
    // The same choice again goes to its own file; each file still starts its own choice.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(CreateShortcut(choices[i], folder.path()), paths[i]) << choices[i].Name.toStdString();
        EXPECT_EQ(ShortcutPlace(choices[i], folder.path()).Path, paths[i]);
        EXPECT_FALSE(ShortcutPlace(choices[i], folder.path()).Taken);
    }
    // Files, and on Windows shortcuts that lead nowhere.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), paths.size());

    // The same game and map with another skill: the place is taken, and nothing replaces it unasked.
    TShortcut otherSkill = choices[0];
    otherSkill.Arguments = ShortcutArguments("my mod", "space map", 2, "");
    const TShortcutPlace place = ShortcutPlace(otherSkill, folder.path());
    EXPECT_EQ(place.Path, paths[0]);
    EXPECT_TRUE(place.Taken);
    EXPECT_TRUE(CreateShortcut(otherSkill, folder.path()).isEmpty());
    EXPECT_EQ(ShortcutPlace(choices[0], folder.path()).Path, paths[0]);
    EXPECT_FALSE(ShortcutPlace(choices[0], folder.path()).Taken) << "still the first choice's";
}

}   // namespace
