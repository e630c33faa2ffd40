// The cached catalogue: where it lives, when it counts as fresh, and that saving it replaces it whole.
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TestFiles.h"

#include "catalogue/CatalogueCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CatalogueCache : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("cache/catalogue.document");
};

TEST_F(CatalogueCache, ItIsFreshForADayAfterItWasWritten)
{
    EXPECT_FALSE(CatalogueCacheIsFresh(Path, QDateTime::currentDateTime()));
    WriteFileBytes(Path, "[]");
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime written = QDateTime::currentDateTime().addDays(-10);
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    const struct {
        qint64 SecondsLater;
        bool Fresh;
    } cases[] = {
        {0, true},
        {qint64{60} * 60, true},
        {qint64{24} * 60 * 60 - 60, true},
        {qint64{24} * 60 * 60 + 60, false},
        {qint64{30} * 24 * 60 * 60, false},
        // Clocks a little apart count as now; a file from far in the future is suspect.
        {-60, true},
        {qint64{-7} * 24 * 60 * 60, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueCacheIsFresh(Path, written.addSecs(c.SecondsLater)), c.Fresh) << c.SecondsLater;

    // Only a file counts.
    EXPECT_FALSE(CatalogueCacheIsFresh(Dir.path(), QDateTime::currentDateTime()));
}

TEST_F(CatalogueCache, SavingMakesTheFolderAndReplacesTheFileWhole)
{
    SaveCatalogueCache(Path, "[1]");
    EXPECT_EQ(ReadFileBytes(Path), "[1]");
    SaveCatalogueCache(Path, "<files/>");
    EXPECT_EQ(ReadFileBytes(Path), "<files/>");
    EXPECT_EQ(QDir(QFileInfo(Path).path()).entryList(QDir::Files | QDir::Hidden), QStringList({"catalogue.document"}));
}

TEST_F(CatalogueCache, AFailedSaveSaysWhichFileAndKeepsTheOldOne)
{
    WriteFileBytes(Dir.filePath("blocker"), "a file where a folder should be");
    const QString blocked = Dir.filePath("blocker/catalogue.document");
    EXPECT_TRUE(ErrorOf([&] { SaveCatalogueCache(blocked, "[]"); }).contains(Dir.filePath("blocker")));

    // A folder in the file's place stands for a file that cannot be replaced.
    SaveCatalogueCache(Path, "[1]");
    const QString folderInPlace = Dir.filePath("cache/taken");
    MakeFolders(folderInPlace + "/inside");
    EXPECT_TRUE(ErrorOf([&] { SaveCatalogueCache(folderInPlace, "[]"); }).contains(folderInPlace));
    EXPECT_EQ(ReadFileBytes(Path), "[1]");
}

TEST(CatalogueCachePath, ItLiesInTheApplicationsCacheFolderWhichSavingCreates)
{
    // Test mode and a name of the test's own keep the player's cache folder out of reach.
    QStandardPaths::setTestModeEnabled(true);
    const QString applicationName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("ostryx-catalogue-test"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The application's own folder, with "/cache" below it on Windows.
    ASSERT_TRUE(folder.contains(QStringLiteral("/ostryx-catalogue-test"))) << folder.toStdString();
    QDir(folder).removeRecursively();

    const QString path = CatalogueCachePath();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    SaveCatalogueCache(path, "[]");
    EXPECT_EQ(ReadFileBytes(path), "[]");

    QDir(folder).removeRecursively();
    QCoreApplication::setApplicationName(applicationName);
    QStandardPaths::setTestModeEnabled(false);
}

}   // namespace
