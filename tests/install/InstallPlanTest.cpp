// Where a zip's entries go: the record's rules, the layout of an unknown zip, the names refused, and the letter
// case of what exists.
#include "tests/install/InstallFixture.h"

#include "install/InstallPlan.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using TTargets = QMap<QString, QString>;   // entry name -> target; an entry left out has none

// Writes small zips, plans where their entries would go in a temporary Quake folder and compares
// the plan with the expected targets, game folder, skipped programs or error. With a shape
// function, Plan builds a record for the zip, lets the function change it and calls PlanRelease;
// without one it calls PlanUnknownZip. Targets then maps the planned entries back to zip names by
// index. A plan that ends in an error is expected to hold no entries.
TExtractRule Rule(const QString& prefix, std::optional<QString> target)
{
    return TExtractRule{prefix, std::move(target)};
}

class TInstallPlanTest : public TInstallTest {
protected:
    // The plan for a zip of these names: by the record that shape makes, or by the layout when there is none.
    TInstallPlan Plan(const QStringList& names, const std::function<void(TRelease&)>& shape)
    {
        // Each file's content is just its own name, since these tests look at where entries go and
        // not at their bytes.
        QList<TZipItem> items;
        for (const QString& name : names)
            items.append(ZipFile(name, name.toUtf8()));
        // Repeated calls within a test write the same release.zip. The archive below is local to
        // the call, so it is gone before the next call writes the file again.
        const QString path = Zip(items);
        const TZipArchive zip(path);
        if (!shape)
            return PlanUnknownZip(zip, Quake());
        // The record starts with a matching checksum and no extract folder, so the rules it
        // follows are those that shape sets.
        TRelease release = Release(path);
        shape(release);
        return PlanRelease(release, zip, Quake());
    }

    // Needs the same names in the same order as the zip was written from, because ZipIndex is used
    // as an index into them. An entry the plan left out gets no key, so comparing whole maps
    // catches a file placed by mistake as well as one that is missing.
    static TTargets Targets(const TInstallPlan& plan, const QStringList& names)
    {
        TTargets targets;
        for (const TPlacedEntry& entry : plan.Entries)
            targets.insert(names[entry.ZipIndex], entry.Target);
        return targets;
    }
};

// One row of the placement table. Names serve twice, as the zip's entries and to translate the
// plan back, and a name absent from Expected must be left out by the plan.
struct TPlacementCase {
    const char* Case;
    std::function<void(TRelease&)> Shape;   // empty: an unknown zip
    QStringList Names;
    TTargets Expected;
    // Empty when the files go to more than one game folder, as in the row with base and addon.
    QString GameFolder;
};

TEST_F(TInstallPlanTest, PlacesEntriesByTheRecordOrByTheLayout)
{
    const TPlacementCase cases[] = {
        {"extract folder: the zip's paths below it",
         [](TRelease& r) { r.ExtractBase = "{base}/id1/maps/"; },
         {"jam.bsp", "jam.txt"},
         {{"jam.bsp", "id1/maps/jam.bsp"}, {"jam.txt", "id1/maps/jam.txt"}},
         "id1"},
        {"mapping: the longest prefix wins, a rule without target leaves its entries out",
         [](TRelease& r) {
             // The catch-all rule stands first, so taking the first match would send everything to
             // id1/maps. For src/a.map both "/" and "/src/" match; the longer one wins and, having
             // no target, drops the file. What follows the prefix is kept: gfx/env/sky_up.tga
             // becomes id1/gfx/env/sky_up.tga.
             r.ExtractMapping = {Rule("/", "/id1/maps/"), Rule("/src/", std::nullopt), Rule("/gfx/", "/id1/gfx/")};
         },
         {"a.bsp", "src/a.map", "gfx/env/sky_up.tga"},
         {{"a.bsp", "id1/maps/a.bsp"}, {"gfx/env/sky_up.tga", "id1/gfx/env/sky_up.tga"}},
         "id1"},
        {"mapping before the extract folder; a rule for one file puts it in a folder or renames it",
         [](TRelease& r) {
             r.ExtractBase = "{base}/id1/maps/";
             // A target that ends in a slash is a folder and the file keeps its name, giving
             // id1/readme.txt. Without the slash it is the new file path, giving
             // id1/maps/a-notes.txt. a.bsp matches neither rule and falls back to the extract
             // folder.
             r.ExtractMapping = {Rule("/readme.txt", "/id1/"), Rule("/notes.txt", "/id1/maps/a-notes.txt")};
         },
         {"a.bsp", "readme.txt", "notes.txt"},
         {{"a.bsp", "id1/maps/a.bsp"}, {"readme.txt", "id1/readme.txt"}, {"notes.txt", "id1/maps/a-notes.txt"}},
         "id1"},
        {"a mapping alone leaves out what it does not name",
         [](TRelease& r) { r.ExtractMapping = {Rule("/maps/", "/id1/maps/")}; },
         {"maps/a.bsp", "extra.txt"},
         {{"maps/a.bsp", "id1/maps/a.bsp"}},
         "id1"},
        {"zip base folder: the content goes under it",
         [](TRelease& r) { r.ZipBaseDir = "quoth/"; },
         {"maps/q.bsp", "pak1.pak"},
         {{"maps/q.bsp", "quoth/maps/q.bsp"}, {"pak1.pak", "quoth/pak1.pak"}},
         "quoth"},
        {"a map release without instructions: loose maps and files beside them to id1/maps, its folders to id1",
         [](TRelease& r) { r.Type = "map"; },
         {"a.bsp", "a.txt", "sound/a/x.wav"},
         {{"a.bsp", "id1/maps/a.bsp"}, {"a.txt", "id1/maps/a.txt"}, {"sound/a/x.wav", "id1/sound/a/x.wav"}},
         "id1"},
        {"unknown zip: a top folder holding progs (any letter case) is a game folder, the readme goes in it",
         {},
         {"MyMod/PROGS/x.mdl", "MyMod/autoexec.cfg", "readme.txt"},
         {{"MyMod/PROGS/x.mdl", "MyMod/PROGS/x.mdl"},
          {"MyMod/autoexec.cfg", "MyMod/autoexec.cfg"},
          {"readme.txt", "MyMod/readme.txt"}},
         "MyMod"},
        {"unknown zip: two game folders, one found by its pak0.pak",
         {},
         {"base/maps/b.bsp", "addon/PAK0.PAK"},
         {{"base/maps/b.bsp", "base/maps/b.bsp"}, {"addon/PAK0.PAK", "addon/PAK0.PAK"}},
         ""},
        {"unknown zip: maps under maps/ and the readme beside them go to id1/maps",
         {},
         {"maps/a.bsp", "maps/a.lit", "readme.txt"},
         {{"maps/a.bsp", "id1/maps/a.bsp"}, {"maps/a.lit", "id1/maps/a.lit"}, {"readme.txt", "id1/maps/readme.txt"}},
         "id1"},
    };
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(c.Case);
        const TInstallPlan plan = Plan(c.Names, c.Shape);
        EXPECT_EQ(plan.Error, "");
        EXPECT_EQ(Targets(plan, c.Names), c.Expected);
        EXPECT_EQ(plan.GameFolder, c.GameFolder);
    }
}

TEST_F(TInstallPlanTest, LayoutsAndRecordsItCannotFollowAreErrorsThatSayWhy)
{
    const struct {
        const char* Case;
        std::function<void(TRelease&)> Shape;
        QStringList Names;
        // A part the message must contain, mostly the offending path or placeholder, so the rest
        // of the wording is free to change.
        QString ErrorPart;
    } cases[] = {
        {"unknown zip: a game folder's content without its folder", {}, {"progs/x.mdl", "pak0.pak"}, "progs/x.mdl"},
        {"unknown zip: a folder beside a game folder", {}, {"mod/maps/a.bsp", "extras/x.txt"}, "extras/x.txt"},
        {"unknown zip: a wrapper folder around the game folder", {}, {"v1.0/mod/progs.dat"}, "v1.0/mod/progs.dat"},
        {"a placeholder other than {base}",
         [](TRelease& r) { r.ExtractBase = "{game}/maps/"; },
         {"a.bsp"},
         "{game}/maps/"},
        {"a mapping target out of the Quake folder",
         [](TRelease& r) { r.ExtractMapping = {Rule("/", "/../")}; },
         {"a.bsp"},
         "outside the Quake folder"},
        {"nothing left to install",
         [](TRelease& r) { r.ExtractMapping = {Rule("/", std::nullopt)}; },
         {"a.bsp"},
         "no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const TInstallPlan plan = Plan(c.Names, c.Shape);
        EXPECT_TRUE(plan.Error.contains(c.ErrorPart)) << plan.Error.toStdString();
        // An error must come with no entries at all, so that a caller cannot carry out half a
        // plan.
        EXPECT_TRUE(plan.Entries.isEmpty());
    }
}

TEST_F(TInstallPlanTest, RefusesEntriesThatWouldLeaveTheQuakeFolderOrCollide)
{
    // The rows cover parent steps with either slash, absolute and drive paths, a device name, a
    // folder entry, a link, two names that differ in letter case alone, and a file that another
    // entry needs as a folder.
    const struct {
        QList<TZipItem> Items;
        QStringList NamedInError;
    } cases[] = {
        {{ZipFile("a.bsp", "a"), ZipFile("../a.bsp", "x")}, {"../a.bsp"}},
        {{ZipFile("maps/../../a.bsp", "x")}, {"maps/../../a.bsp"}},
        {{ZipFile("..\\..\\autoexec.cfg", "x")}, {"..\\..\\autoexec.cfg"}},
        {{ZipFile("/etc/a.bsp", "x")}, {"/etc/a.bsp"}},
        {{ZipFile("C:/a.bsp", "x")}, {"C:/a.bsp"}},
        {{ZipFile("maps/nul.txt", "x")}, {"maps/nul.txt"}},
        {{TZipItem{"../up/", {}, TZipItem::TKind::Folder}}, {"../up/"}},
        {{TZipItem{"a.bsp", "/home/player/.bashrc", TZipItem::TKind::Link}}, {"a.bsp", "link"}},
        {{ZipFile("Jam.bsp", "1"), ZipFile("jam.BSP", "2")}, {"Jam.bsp", "jam.BSP"}},
        {{ZipFile("id1/maps", "a file"), ZipFile("id1/maps/x.bsp", "x")}, {"id1/maps", "id1/maps/x.bsp"}},
    };
    for (const auto& c : cases) {
        const QString path = Zip(c.Items);
        const TZipArchive zip(path);
        // With this extract folder ../a.bsp would come out as id1/../a.bsp, which is still inside
        // the Quake folder. It must be refused all the same, so the entry's own name is what
        // counts and not where the joined path ends.
        TRelease release = Release(path, "{base}/id1/");
        // Both planners get the same zip, because the refusal must not depend on whether a record
        // exists.
        for (const TInstallPlan& plan : {PlanRelease(release, zip, Quake()), PlanUnknownZip(zip, Quake())}) {
            SCOPED_TRACE(c.NamedInError.first().toStdString());
            EXPECT_TRUE(plan.Entries.isEmpty());
            // For a collision both names have to appear, so that the player can see which entries
            // clash.
            for (const QString& part : c.NamedInError)
                EXPECT_TRUE(plan.Error.contains(part)) << plan.Error.toStdString();
        }
    }
}

TEST_F(TInstallPlanTest, LeavesOutProgramFilesInAnyLetterCaseAndNamesThem)
{
    const QStringList programs = {
        "quakeinjector.jar", "SETUP.EXE", "opengl32.Dll", "x.com",   "go.bat",     "go.CMD",        "go.ps1",
        "saver.scr",         "quake.lnk", "run.sh",       "libx.so", "libgl.so.1", "libgl.So.1.2.3"};
    // Near misses that must be installed: the program ending is not the last one (notes.exe.txt),
    // the part after .so is no number (libgl.so.x), there is no dot (jar), or the ending belongs
    // to a folder (exe.d/a.bsp).
    const QStringList kept = {"readme.txt", "so.txt",     "notes.exe.txt", "libgl.so.x", "libgl.so.1.txt",
                              "comfy.cfg",  "maps/a.bsp", "jar",           "sh",         "exe.d/a.bsp"};
    const QStringList names = programs + kept;
    const TInstallPlan plan = Plan(names, [](TRelease& r) { r.ExtractBase = "{base}/id1/"; });
    EXPECT_EQ(plan.Error, "");
    QStringList skipped, targets;
    // Skipped programs are reported by the target they would have had, not by their zip name:
    // SETUP.EXE appears as id1/SETUP.EXE. The order is that of the zip.
    for (const QString& name : programs)
        skipped.append("id1/" + name);
    for (const TPlacedEntry& entry : plan.Entries)
        targets.append(entry.Target);
    EXPECT_EQ(plan.SkippedPrograms, skipped);
    QStringList keptTargets;
    for (const QString& name : kept)
        keptTargets.append("id1/" + name);
    EXPECT_EQ(targets, keptTargets);
}

TEST_F(TInstallPlanTest, FollowsTheLetterCaseOfWhatExists)
{
    // The record below asks for id1/maps and the zip holds e1m1.bsp; the plan must use the
    // spelling on disk, or a case-sensitive file system would get a second folder and a second
    // map.
    File("quake/ID1/MAPS/E1M1.BSP", "old");
    const QStringList names = {"e1m1.bsp", "new.bsp", "Gfx/a.tga", "gfx/b.tga"};
    const TInstallPlan plan = Plan(names, [](TRelease& r) {
        r.ExtractBase = "{base}/id1/maps/";
        // Neither spelling of the gfx folder exists yet. Gfx/a.tga comes first and settles it as
        // gfx, so the second rule's GFX has to follow, and both files land in ID1/gfx.
        r.ExtractMapping = {Rule("/Gfx/", "/id1/gfx/"), Rule("/gfx/", "/id1/GFX/")};
    });
    EXPECT_EQ(plan.Error, "");
    // A new folder takes the spelling of the first entry that needs it.
    EXPECT_EQ(Targets(plan, names), (TTargets{{"e1m1.bsp", "ID1/MAPS/E1M1.BSP"},
                                              {"new.bsp", "ID1/MAPS/new.bsp"},
                                              {"Gfx/a.tga", "ID1/gfx/a.tga"},
                                              {"gfx/b.tga", "ID1/gfx/b.tga"}}));
    EXPECT_EQ(plan.GameFolder, "ID1");
}

}   // namespace
