// Settings files saved by hand in the system's code page ("ANSI"): read in that code page whatever their declaration
// says, kept as a backup and written anew in UTF-8 by the first save.
#include "SystemCodePage.h"
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/LauncherSettings.h"
#include "settings/XmlConfig.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CodePageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::optional<std::string> reason = OtherCodePageReason())
            GTEST_SKIP() << "the files below are Windows-1252 bytes, and " << *reason;
    }
    void Open(TXmlConfig& cfg) const
    {
        cfg.SetRootName("Configuration");
        cfg.SetFilename(Path);
    }

    QTemporaryDir Dir;
    const QString Path = Dir.filePath("ostryx.cfg");
    const QString Backup = Path + ".bak";
};

struct TCodePageFileCase {
    const char* Declaration;
    QByteArray QuakeDirectory;   // as it stands in the file
    const char16_t* Read;   // what the window gets
};

TEST_F(CodePageFile, IsReadInTheCodePageKeptAsBackupAndSavedInTheLaunchersForm)
{
    const TCodePageFileCase cases[] = {
        // Not valid UTF-8, whether it says so or not.
        {"", "C:\\Spiele\\Qu\xE4ke", u"C:\\Spiele\\Qu\u00e4ke"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "C:\\Spiele\\Qu\xE4ke \x80 \x9F",
         u"C:\\Spiele\\Qu\u00e4ke \u20ac \u0178"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", "C:\\Spiele\\Qu\xE4ke", u"C:\\Spiele\\Qu\u00e4ke"},
        // Declared in the code page or another single-byte one: read in the code page even where the bytes would be
        // valid UTF-8 ("\xC3\xA4" is what an editor makes of the launcher's own "\u00c3\u00a4").
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "C:\\Spiele\\Qu\xE4ke", u"C:\\Spiele\\Qu\u00e4ke"},
        {"<?xml version='1.0' encoding='Windows-1252' standalone='yes'?>", "C:\\Spiele\\Qu\xC3\xA4ke",
         u"C:\\Spiele\\Qu\u00e4ke"},
        {"<?xml version = \"1.0\"  encoding = \"ISO-8859-1\" ?>", "D:\\Jeux\\Qu\xE9ke \x80",
         u"D:\\Jeux\\Qu\u00e9ke \u20ac"},
        {"<?xml version=\"1.0\" encoding=\"us-ascii\"?>", "C:\\Quake", u"C:\\Quake"},
    };
    for (const auto& c : cases) {
        const QByteArray original = QByteArray(c.Declaration) +
                                    "\r\n<!-- Gesch\xE4tzt -->\r\n<Configuration>\r\n  <Game QuakeDirectory=\"" +
                                    c.QuakeDirectory +
                                    "\"/>\r\n  <Misc Arguments=\"+name Spieler\xB2\"/>\r\n"
                                    "</Configuration>\r\n";
        SCOPED_TRACE(original.toStdString());
        WriteFileBytes(Path, original);
        QFile::remove(Backup);
        TLauncherSettings read;
        {
            TXmlConfig cfg;
            EXPECT_EQ(ErrorOf([&] { Open(cfg); }), NoError);
            read = ReadLauncherSettings(cfg);
            EXPECT_EQ(read.QuakeDirectory, QString::fromUtf16(c.Read));
            EXPECT_EQ(read.Arguments, u"+name Spieler\u00b2");
            EXPECT_FALSE(QFileInfo::exists(Backup)) << "reading writes nothing";
            WriteLauncherSettings(cfg, read);
        }
        EXPECT_EQ(ReadFileBytes(Backup), original);
        const QByteArray saved = ReadFileBytes(Path);
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- Gesch\xC3\xA4tzt -->\r\n"))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains("Arguments=\"+name Spieler\xC3\x82\xC2\xB2\"")) << saved.toStdString();

        // The file is the launcher's own now: read as it stands, the backup left alone.
        WriteFileBytes(Backup, "older");
        TXmlConfig cfg;
        Open(cfg);
        EXPECT_EQ(SettingsFields(ReadLauncherSettings(cfg)), SettingsFields(read));
        WriteLauncherSettings(cfg, read);
        EXPECT_EQ(ReadFileBytes(Path), saved);
        EXPECT_EQ(ReadFileBytes(Backup), "older");
    }
}

TEST_F(CodePageFile, TheLaunchersFormSavedByAnEditorInTheCodePageReadsAsTheLauncherWroteIt)
{
    // The launcher stores "Qu\u00e4ke" as the characters "Qu\u00c3\u00a4ke"; an editor saving that as ANSI writes
    // each as one byte.
    WriteFileBytes(Path, "<Configuration><Game QuakeDirectory=\"C:\\Spiele\\Qu\xC3\xA4ke \xE6\x97\xA5\"/>"
                         "<Misc Arguments=\"\xE4\"/></Configuration>");
    TXmlConfig cfg;
    Open(cfg);
    // "\xE6\x97\xA5" is valid UTF-8 too, but the file as a whole is not: it is read in the code page.
    EXPECT_EQ(ReadLauncherSettings(cfg).QuakeDirectory, u"C:\\Spiele\\Qu\u00e4ke \u65e5");
    EXPECT_EQ(ReadLauncherSettings(cfg).Arguments, u"\u00e4");
}

TEST_F(CodePageFile, UnicodeFilesAreReadWhateverTheyDeclareAndNotKeptAside)
{
    // The launcher's own declaration, as an editor keeps it when it saves the file as UTF-16.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><Configuration>"
                                        "<Game QuakeDirectory=\"C:\\Spiele\\Qu\u00e4ke\"/></Configuration>");
    const auto utf16 = [&](bool bigEndian, bool byteOrderMark) {
        QByteArray bytes = byteOrderMark ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2) : QByteArray();
        for (const QChar c : text) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return bytes;
    };
    const QByteArray files[] = {utf16(false, true), utf16(true, true), utf16(false, false),
                                "\xEF\xBB\xBF<Configuration><Game QuakeDirectory=\"C:\\Spiele\\Qu\xC3\xA4ke\"/>"
                                "</Configuration>"};
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toHex(' ').left(30).toStdString());
        WriteFileBytes(Path, file);
        QFile::remove(Backup);
        {
            TXmlConfig cfg;
            EXPECT_EQ(ErrorOf([&] { Open(cfg); }), NoError);
            EXPECT_EQ(ReadLauncherSettings(cfg).QuakeDirectory, u"C:\\Spiele\\Qu\u00e4ke");
        }
        EXPECT_FALSE(QFileInfo::exists(Backup));
        EXPECT_TRUE(ReadFileBytes(Path).contains("QuakeDirectory=\"C:\\Spiele\\Qu\xC3\xA4ke\""));
    }
}

TEST_F(CodePageFile, AFileThatIsNoXmlInTheCodePageEitherIsReportedAndKeptAside)
{
    const QByteArray broken = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><Configuration><Game Qu\xE4ke/>";
    WriteFileBytes(Path, broken);
    TXmlConfig cfg;
    EXPECT_TRUE(ErrorOf([&] { Open(cfg); }).startsWith("In 'file://"));
    EXPECT_EQ(cfg.ReadText("Game/QuakeDirectory", "none"), "none");
    WriteLauncherSettings(cfg, TLauncherSettings());
    EXPECT_EQ(ReadFileBytes(Backup), broken);
    EXPECT_EQ(ReadFileBytes(Path), TSettingsText::FirstSave().Bytes());
}

}   // namespace
