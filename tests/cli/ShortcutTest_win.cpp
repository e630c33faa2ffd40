// A shell link that runs a choice again: read back through the shell, it starts the launcher with the arguments.
#include "tests/QStringPrinter.h"

#include "cli/Shortcut.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// Creates a link through CreateShortcut, then reads it back twice: with the launcher's own
// ShortcutArgumentsAt, and with the shell's COM interfaces, which show the command line as stored.
TEST(ShellLinkShortcut, StartsTheLauncherWithTheArgumentsQuoted)
{
    QTemporaryDir folder;
    const TShortcut shortcut{"Quake: my mod, e1m1", "C:\\Ostryx\\ostryx.exe", {"--run", "--game=my mod", "--map=a\"b"}};
    const QString path = CreateShortcut(shortcut, folder.path());
    // The colon, which a Windows file name cannot hold, becomes "-"; blanks and the comma stay.
    EXPECT_EQ(QDir::fromNativeSeparators(path), folder.filePath("Quake- my mod, e1m1.lnk"));

    // Runs before the test sets up COM, so it cannot lean on its caller for that.
    EXPECT_EQ(ShortcutArgumentsAt(path), std::optional<QStringList>(shortcut.Arguments));

    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* link = nullptr;
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                           reinterpret_cast<void**>(&link))));
    IPersistFile* file = nullptr;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
    ASSERT_TRUE(SUCCEEDED(file->Load(reinterpret_cast<LPCWSTR>(path.utf16()), STGM_READ)));
    wchar_t text[1024] = {};
    ASSERT_TRUE(SUCCEEDED(link->GetArguments(text, 1024)));
    // The quote inside a"b gets a backslash, and that argument is quoted although it has no blank.
    EXPECT_EQ(QString::fromWCharArray(text), "--run \"--game=my mod\" \"--map=a\\\"b\"");
    ASSERT_TRUE(SUCCEEDED(link->GetPath(text, 1024, nullptr, SLGP_RAWPATH)));
    EXPECT_EQ(QString::fromWCharArray(text), "C:\\Ostryx\\ostryx.exe");
    // The interfaces must be released before COM is shut down.
    file->Release();
    link->Release();
    CoUninitialize();
}

}   // namespace
