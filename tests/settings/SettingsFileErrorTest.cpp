// Settings files that cannot be read or written, and what the store keeps then.
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"
#include "settings/XmlConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// What the first save writes with Hipnotic ticked, under the given root element.
QByteArray FreshDocumentWithHipnotic(const QByteArray& root = "Configuration")
{
    return TSettingsText::FirstSave(root).Set("Expansions/HipnoticChecked", "True").Bytes();
}

class SettingsFileError : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
    const QString Backup = Path + ".bak";

    // The root name has to be set before the file, since opening compares the file's root element
    // with it and reports a mismatch.
    void Open(TXmlConfig& cfg, const QString& path) const
    {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(path);
    }
    static TLauncherSettings WithHipnotic()
    {
        TLauncherSettings values;
        values.HipnoticChecked = true;
        return values;
    }
    // Takes away or gives back the owner's write permission. A failed assertion in here ends this
    // helper, but not the test that called it.
    static void MakeReadOnly(const QString& path, bool readOnly)
    {
        const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(path, readOnly ? readable : readable | QFileDevice::WriteOwner));
    }
};

struct TMalformedCase {
    const char* Contents;
    const char* Position;
    const char* Reason;
};

// The position is where the parser stopped, not where the mistake began. In the third case two
// blanks, the opening Game tag and the closing Options tag make 2 + 6 + 10 = 18 characters, so the
// mismatch is reported at 18, the end of the wrong tag. An empty file counts as malformed, while a
// missing one opens without an error.
TEST_F(SettingsFileError, MalformedFileReportsItsUriPositionAndReason)
{
    const TMalformedCase cases[] = {
        {"", "line 1 pos 0", "Premature end of document."},
        {"<Configuration>\r\n  <Game>\r\n", "line 3 pos 0", "Premature end of document."},
        {"<Configuration>\n  <Game></Options>\n</Configuration>", "line 2 pos 18", "Opening and ending tag mismatch."},
        {"<Configuration/>\n<Configuration/>", "line 2 pos 16", "Extra content at end of document."},
        {"<Configuration Mode=800/>", "line 1 pos 21", "Expected ''' or '\"', but got '[0-9]'."},
    };
    for (const auto& c : cases) {
        WriteFileBytes(Path, c.Contents);
        TXmlConfig cfg;
        EXPECT_EQ(ErrorOf([&] { Open(cfg, Path); }),
                  QStringLiteral("In '%1' (%2): %3").arg(QUrl::fromLocalFile(Path).toString(), c.Position, c.Reason))
            << c.Contents;
    }
}

// The root differs from the expected name in the case of its first letter. Despite the error the
// document stays loaded: its values can be read, and a save keeps the root name as found.
// WithHipnotic has an empty QuakeDirectory, so after that save the old path survives in the backup
// alone, which takes the place of the older backup.
TEST_F(SettingsFileError, WrongRootKeepsTheDocumentAndTheFileAsBackupAndTheErrorComesBackAfterASave)
{
    const QByteArray original = R"(<configuration><Game QuakeDirectory="C:\Quake"/></configuration>)";
    WriteFileBytes(Path, original);
    WriteFileBytes(Backup, "an older backup");
    {
        TXmlConfig cfg;
        EXPECT_EQ(ErrorOf([&] { Open(cfg, Path); }), "XML file has wrong root element name");
        EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "C:\\Quake");
        EXPECT_EQ(ReadFileBytes(Backup), "an older backup") << "opening writes nothing";
        WriteLauncherSettings(cfg, WithHipnotic());
        EXPECT_EQ(ReadFileBytes(Path), FreshDocumentWithHipnotic("configuration"));
        EXPECT_EQ(ReadFileBytes(Backup), original);

        // Later saves replace the new file only.
        TLauncherSettings values = WithHipnotic();
        values.Skill = 3;
        WriteLauncherSettings(cfg, values);
        EXPECT_EQ(ReadFileBytes(Backup), original);
    }
    // The next start meets the file as the launcher wrote it: reported again, but its backup stays the player's.
    TXmlConfig cfg;
    EXPECT_EQ(ErrorOf([&] { Open(cfg, Path); }), "XML file has wrong root element name");
    WriteLauncherSettings(cfg, WithHipnotic());
    EXPECT_EQ(ReadFileBytes(Backup), original);
}

// Unlike a wrong root, a broken file leaves the store without its values, so ReadText returns the
// default it was given. What the player wrote then exists on disk alone, and the first save has to
// keep it, even at the cost of an older backup.
TEST_F(SettingsFileError, UnreadableFileIsKeptAsBackupBeforeTheFirstSaveReplacesIt)
{
    const QByteArray broken = "<Configuration><Game QuakeDirectory=\"C:\\Quake\">";
    WriteFileBytes(Path, broken);
    WriteFileBytes(Backup, "an older backup");
    TXmlConfig cfg;
    EXPECT_TRUE(ErrorOf([&] { Open(cfg, Path); }).startsWith("In 'file://"));
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", "none"), "none") << "nothing of the broken file is kept";

    WriteLauncherSettings(cfg, WithHipnotic());
    EXPECT_EQ(ReadFileBytes(Path), FreshDocumentWithHipnotic());
    EXPECT_EQ(ReadFileBytes(Backup), broken);

    // Later saves replace the new file only; the backup stays.
    TLauncherSettings values = WithHipnotic();
    values.Skill = 3;
    WriteLauncherSettings(cfg, values);
    EXPECT_TRUE(ReadFileBytes(Path).contains(R"(Skill="3")"));
    EXPECT_EQ(ReadFileBytes(Backup), broken);
}

// A folder under the file's name is an error on opening, which a missing file is not. The failed
// save leaves the folder in place, makes no backup and keeps the store marked as changed, so a
// later save can try again.
TEST_F(SettingsFileError, FolderInPlaceOfTheFileCannotBeOpenedNorReplaced)
{
    ASSERT_TRUE(QDir(Dir.path()).mkdir("ostryx.cfg"));
    TXmlConfig cfg;
    EXPECT_EQ(ErrorOf([&] { Open(cfg, Path); }), QStringLiteral("Unable to open file \"%1\"").arg(Path));
    EXPECT_EQ(ErrorOf([&] { WriteLauncherSettings(cfg, WithHipnotic()); }),
              QStringLiteral("Unable to create file \"%1\"").arg(Path));
    EXPECT_TRUE(QFileInfo(Path).isDir());
    EXPECT_FALSE(QFileInfo::exists(Backup));
    EXPECT_TRUE(cfg.Changed());
}

// Under Unix, renaming a new file over an old one needs write permission on the folder, not on the
// old file, so the file's own permission has to be respected separately. Two rounds show that a
// failed save neither drops the new value nor clears the changed mark. Once the file is writable,
// WriteIfChanged alone writes the pending "/new".
TEST_F(SettingsFileError, ReadOnlyFileIsNeverReplacedEvenForAUserWhoCouldWriteIt)
{
    const QByteArray original = R"(<Configuration><Game QuakeDirectory="/old"/></Configuration>)";
    WriteFileBytes(Path, original);
    MakeReadOnly(Path, true);
    TXmlConfig cfg;
    Open(cfg, Path);
    TLauncherSettings values;
    values.QuakeDirectory = "/new";
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(ErrorOf([&] { WriteLauncherSettings(cfg, values); }),
                  QStringLiteral("Unable to create file \"%1\"").arg(Path));
        EXPECT_EQ(ReadFileBytes(Path), original);
        EXPECT_TRUE(cfg.Changed());
        EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", ""), "/new");
    }
    MakeReadOnly(Path, false);
    cfg.WriteIfChanged();
    EXPECT_TRUE(ReadFileBytes(Path).contains(R"(QuakeDirectory="/new")"));
    EXPECT_FALSE(cfg.Changed());
}

// An unreadable file would normally become the backup at the first save, but the read-only mark
// takes precedence: the save fails and the file keeps both its name and its bytes.
TEST_F(SettingsFileError, UnreadableReadOnlyFileIsNeitherReplacedNorMovedAside)
{
    const QByteArray broken = "not xml at all";
    WriteFileBytes(Path, broken);
    MakeReadOnly(Path, true);
    TXmlConfig cfg;
    EXPECT_NE(ErrorOf([&] { Open(cfg, Path); }), NoError);
    EXPECT_EQ(ErrorOf([&] { WriteLauncherSettings(cfg, WithHipnotic()); }),
              QStringLiteral("Unable to create file \"%1\"").arg(Path));
    EXPECT_EQ(ReadFileBytes(Path), broken);
    EXPECT_FALSE(QFileInfo::exists(Backup));
}

// Opening succeeds without the folder, as there is no file to read; the first error comes from the
// save. The change stays pending, so the same store can write it once the folder exists.
TEST_F(SettingsFileError, MissingFolderFailsEverySaveUntilItExists)
{
    const QString folder = Dir.filePath("Ostryx");
    const QString path = folder + "/ostryx.cfg";
    {
        TXmlConfig cfg;
        Open(cfg, path);
        EXPECT_EQ(ErrorOf([&] { WriteLauncherSettings(cfg, WithHipnotic()); }),
                  QStringLiteral("Unable to create file \"%1\"").arg(path));
        EXPECT_TRUE(cfg.Changed());
        ASSERT_TRUE(QDir().mkdir(folder));
        WriteLauncherSettings(cfg, WithHipnotic());
        EXPECT_EQ(ReadFileBytes(path), FreshDocumentWithHipnotic());
        ASSERT_TRUE(QDir(folder).removeRecursively());
        // Gives the destructor something to save after the folder is gone. An exception leaving a
        // destructor would by default end the program.
        cfg.WriteText("Misc/Arguments", "-nosound");
    }   // the save at destruction fails without an error escaping the destructor
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}   // namespace
