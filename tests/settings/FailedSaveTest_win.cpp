// Saves that fail because another program holds the settings file open without sharing it, as Windows lets it.
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/XmlConfig.h"
#include "tests/support/HeldFile_win.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds one value that the launcher's plain file lacks, so a kept file can be told from one newly
// written with defaults.
const QByteArray PreviousFile = TSettingsText().Set("Misc/Arguments", "old").Bytes();

class FailedSave : public ::testing::Test {
protected:
    // Hidden files count too, so a leftover temporary file shows up even if it is hidden.
    QStringList FilesInFolder() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
    // Built from Path, which is built from Dir: members are initialised in the order they are
    // declared, so these three must stay in this order.
    const QString UnableToCreate = QStringLiteral("Unable to create file \"%1\"").arg(Path);
};

TEST_F(FailedSave, FileHeldSinceItWasReadIsLeftIntactAndReplacedOnceFree)
{
    WriteFileBytes(Path, PreviousFile);
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    cfg.SetFilename(Path);
    cfg.WriteText("Misc/Arguments", "new");

    // Share mode 0 refuses every other open of the file until Release. The hold starts only after
    // SetFilename, which has to read the file first.
    THeldFile held(Path, GENERIC_READ, 0);
    ASSERT_TRUE(held.IsHeld());
    EXPECT_EQ(ErrorOf([&] { cfg.WriteIfChanged(); }), UnableToCreate);
    // The change must stay pending after the failure, or the second WriteIfChanged below would
    // have nothing to write.
    EXPECT_TRUE(cfg.Changed());
    held.Release();
    // Read only after Release, as the test's own open would be refused too.
    EXPECT_EQ(ReadFileBytes(Path), PreviousFile);
    EXPECT_EQ(FilesInFolder(), QStringList{"ostryx.cfg"}) << "no temporary file left behind";

    cfg.WriteIfChanged();
    EXPECT_TRUE(ReadFileBytes(Path).contains(R"(Arguments="new")"));
    EXPECT_EQ(FilesInFolder(), QStringList{"ostryx.cfg"}) << "a file that was read is not set aside";
}

TEST_F(FailedSave, FileHeldWhenItShouldBeReadIsKeptAsBackupOnceFree)
{
    WriteFileBytes(Path, PreviousFile);
    // Held before SetFilename this time, so it is the reading that fails.
    THeldFile held(Path, GENERIC_READ, 0);
    ASSERT_TRUE(held.IsHeld());
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    EXPECT_EQ(ErrorOf([&] { cfg.SetFilename(Path); }), QStringLiteral("Unable to open file \"%1\"").arg(Path));
    // No value was set, yet a save is attempted: the failed read alone leaves the store with
    // something to write.
    EXPECT_EQ(ErrorOf([&] { cfg.WriteIfChanged(); }), UnableToCreate);
    held.Release();
    EXPECT_EQ(ReadFileBytes(Path), PreviousFile);
    EXPECT_EQ(FilesInFolder(), QStringList{"ostryx.cfg"});

    // The player's settings were never read, so they are not silently replaced by defaults.
    cfg.WriteIfChanged();
    EXPECT_EQ(ReadFileBytes(Path + ".bak"), PreviousFile);
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText().Bytes());
}

}   // namespace
