// Run from the window on Windows: what the system would make of names and folders Quake players meet, from a pak
// entry that names a command to a Quake folder deeper than the system's working folder limit.

#include "QuakeFixture.h"
#include "WindowHarness.h"

#include "app/widgets/FileNameEdit.h"
#include "tests/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <windows.h>

namespace {

using LaunchingOnWindows = TQuakeWindowTest;

// A downloaded pak may name a map after a command; a batch-file engine hands its arguments to cmd.exe.
TEST_F(LaunchingOnWindows, ABatchFileEngineRunsNoCommandAMapNameHolds)
{
    const QString engine = WriteFakeEngine(Quake + "/engines/realquake");
    WriteFileBytes(Quake + "/engines/play.bat", "@\"%~dp0realquake.exe\" %*\r\n");
    WritePak(Quake + "/id1/pak0.pak", {"maps/x&echo>pwned.txt.bsp"});
    TMain& w = OpenWindowOnQuake(Quake + "/engines/play.bat");
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(RecordedArguments(engine).mid(RecordedArguments(engine).size() - 2),
              (QStringList{"+map", "x&echo>pwned.txt"}));
    EXPECT_FALSE(QFile::exists(Quake + "/pwned.txt"));
}

TEST_F(LaunchingOnWindows, AQuakeFolderBeyondTheWorkingFolderLimitRunsByItsShortFormOrSaysWhy)
{
    QString folder = Quake;
    while (folder.size() < 300)
        folder += "/" + QString(20, u'q');
    WritePak(folder + "/id1/pak0.pak", {"maps/start.bsp"});
    const QString engine = WriteFakeEngine(Quake + "/engines/myquake");
    TMain& w = OpenWindow();
    w.fnQuakeDir->Edit()->setText(QDir::toNativeSeparators(folder));
    w.fnEngine->Edit()->setText(engine);
    ClickButton(w.btRefresh);
    ASSERT_EQ(w.lbMaps->SelectedText(), "(start)") << "the folder is scanned";
    TModalAnswerer answerer;
    ClickButton(w.btRun);
    if (!answerer.Shown().isEmpty()) {   // a volume without short names
        EXPECT_EQ(answerer.Texts(),
                  QStringList{
                      "The Quake folder's path is longer than Windows allows for a working folder (260 characters)."});
        return;
    }
    wchar_t longForm[32768];
    const DWORD length =
        GetLongPathNameW(reinterpret_cast<const wchar_t*>(RecordedWorkingDirectory(engine).utf16()), longForm, 32768);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(QDir(QString::fromWCharArray(longForm, int(length))).canonicalPath(), QDir(folder).canonicalPath());
}

}   // namespace
