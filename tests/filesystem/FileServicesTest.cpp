// The file services on every platform: existence tests and path building.
#include "FileServicesFixture.h"

#include <QDir>

namespace {

TEST_F(FileServices, ExistenceTestsTellFoldersFromFiles)
{
    MakeFolders(Path("folder"));
    File("file");
    ExpectExistence({
        {Path("folder"), true, false, true},
        {Path("file"), false, true, true},
        {Path("missing"), false, false, false},
        {Path("missing/file"), false, false, false},
        {QString(), false, false, false},
        // A zero character would cut the path short, to an entry that exists.
        {Path("file") + QChar(u'\0') + "x", false, false, false},
        {Path("folder") + QChar(u'\0') + "x", false, false, false},
    });
}

TEST_F(FileServices, JoinPathAddsOneNativeSeparatorAndNormalisesNothing)
{
    const QString separator = QDir::separator();
    EXPECT_EQ(PathSeparator(), QDir::separator());
    const struct {
        QString Folder, Name, Joined;
    } cases[] = {
        {"/q/mods", "x y", "/q/mods" + separator + "x y"},
        {"C:\\Quake", "id1", "C:\\Quake" + separator + "id1"},
        {"", "b", separator + "b"},
        // A separator that ends the folder stays, and neither kind is turned into the other.
        {"a" + separator, "b", "a" + separator + separator + "b"},
        {"C:/Quake", "x y", "C:/Quake" + separator + "x y"},
        {"C:\\Quake\\", "id1", "C:\\Quake\\" + separator + "id1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.Folder, c.Name), c.Joined) << c.Folder.toStdString() << " + " << c.Name.toStdString();
}

TEST_F(FileServices, APastedPathLosesTheBlanksAndOnePairOfQuotesAroundIt)
{
    const struct {
        QString Pasted, Path;
    } cases[] = {
        {"\"C:\\Quake\"", "C:\\Quake"},   // a file manager's "copy as path"
        {"  /home/me/Quake \t", "/home/me/Quake"},
        {" \"/home/me/My Quake\" ", "/home/me/My Quake"},
        {"\"\"/q\"\"", "\"/q\""},   // one pair only
        {"\"/q", "\"/q"},   // no pair
        {"\"", "\""},
        {"/q/a \"b\"", "/q/a \"b\""},   // quotes inside stay
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathAsPasted(c.Pasted), c.Path) << c.Pasted.toStdString();
}

}   // namespace
