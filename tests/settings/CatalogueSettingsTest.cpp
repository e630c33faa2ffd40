// The catalogue's address in the settings file: absent until the player names another source, then an element of
// its own after the launcher's keys, kept once it is there until the player empties it.
#include "tests/QStringPrinter.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/CatalogueSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString BuiltIn = QStringLiteral("https://catalogue.invalid/api?q=a&rows=1");

class CatalogueSettings : public ::testing::Test {
protected:
    void Save(const QString& url)
    {
        TXmlConfig cfg;
        Open(cfg);
        StoreLauncherSettings(cfg, TLauncherSettings());
        StoreCatalogueUrl(cfg, url, BuiltIn);
        cfg.WriteIfChanged();
    }
    QString Read()
    {
        TXmlConfig cfg;
        Open(cfg);
        return ReadCatalogueUrl(cfg);
    }
    void Open(TXmlConfig& cfg)
    {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
    }

    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
};

TEST_F(CatalogueSettings, TheBuiltInSourceWritesNoElementAnotherOneIsKeptAfterTheLaunchersKeys)
{
    Save(BuiltIn);
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText::FirstSave().Bytes());
    EXPECT_EQ(Read(), "");

    const QString other = QStringLiteral("http://127.0.0.1:8080/c.json?a=1&b=\"2\"");
    Save(other);
    const QByteArray withElement =
        TSettingsText::FirstSave().Set("Catalogue/Url", "http://127.0.0.1:8080/c.json?a=1&amp;b=&quot;2&quot;").Bytes();
    EXPECT_EQ(ReadFileBytes(Path), withElement);
    EXPECT_EQ(Read(), other);

    // Named once, the element stays, even when it names the built-in source again.
    Save(BuiltIn);
    EXPECT_EQ(Read(), BuiltIn);

    // An empty source is no source: the file is byte for byte what it was before one was named.
    Save(QString());
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText::FirstSave().Bytes());
}

}   // namespace
