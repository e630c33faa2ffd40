/*
 * Keeps shortcuts as shell links through COM. Reading and writing both open COM on the thread,
 * create a link object and reach its file side through IPersistFile; a link that cannot be
 * created, loaded or saved gives no arguments when reading and an exception when writing. The
 * small holder types undo each step on the way out, whichever return or throw is taken.
 */
#include "cli/Shortcut.h"

#include "launch/CommandLineQuoting.h"
#include "vocabulary/ArgumentSplit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>
#include <vector>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

std::runtime_error UnableToCreate(const QString& path)
{
    return std::runtime_error(
        QCoreApplication::translate("Shortcut", "Unable to create file \"%1\"").arg(path).toStdString());
}

// Releases a COM interface when it goes.
template <class TInterface>
struct TComPointer {
    TInterface* Pointer = nullptr;
    ~TComPointer()
    {
        if (Pointer)
            Pointer->Release();
    }
};

// COM on this thread while it lives, when it was not there before.
struct TComInitialisation {
    // Success includes S_FALSE, COM already running here in the same mode, which must be balanced
    // by CoUninitialize as well. When the thread has COM in another mode the call fails and
    // nothing is undone.
    const bool Initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    TComInitialisation() = default;
    TComInitialisation(const TComInitialisation&) = delete;
    TComInitialisation& operator=(const TComInitialisation&) = delete;
    ~TComInitialisation()
    {
        if (Initialised)
            CoUninitialize();
    }
};

}   // namespace

QString ShortcutFileName(const QString& name, int number)
{
    // Characters Windows refuses in file names give way to '-'.
    QString file;
    // "Quake: ad, ad_start" becomes "Quake- ad, ad_start.lnk", and number 2 makes it "Quake- ad,
    // ad_start (2).lnk".
    for (QChar c : name)
        file += QStringLiteral("<>:\"/\\|?*").contains(c) || c.unicode() < 32 ? u'-' : c;
    file = file.trimmed();
    if (number > 1)
        file += QStringLiteral(" (%1)").arg(number);
    return file + QStringLiteral(".lnk");
}

std::optional<QStringList> ShortcutArgumentsAt(const QString& path)
{
    // Declared before the pointers so that it is destroyed after them: interfaces must be released
    // before CoUninitialize.
    const TComInitialisation com;
    TComPointer<IShellLinkW> link;
    TComPointer<IPersistFile> file;
    // The second call runs only if the first succeeded, so link.Pointer is set when it is used.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.Pointer))) ||
        FAILED(link.Pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.Pointer))))
        return std::nullopt;
    const QString native = QDir::toNativeSeparators(path);
    if (FAILED(file.Pointer->Load(reinterpret_cast<LPCWSTR>(native.utf16()), STGM_READ)))
        return std::nullopt;
    // As long as a command line may be: the arguments are never cut short, so a longer one is not ours.
    std::vector<wchar_t> arguments(32768, L'\0');
    if (FAILED(link.Pointer->GetArguments(arguments.data(), int(arguments.size()))))
        return std::nullopt;
    return SplitArguments(QString::fromWCharArray(arguments.data()));
}

void WriteShortcut(const TShortcut& shortcut, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString nativePath = QDir::toNativeSeparators(path);
    const TComInitialisation com;
    TComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.Pointer))))
        throw UnableToCreate(nativePath);
    const QString program = QDir::toNativeSeparators(shortcut.Program);
    QStringList quoted;
    // A link holds its arguments as one text, so each is quoted before joining.
    // ShortcutArgumentsAt splits that text again, and ShortcutPlace recognises an unchanged
    // shortcut only if both give the same list.
    for (const QString& argument : shortcut.Arguments)
        quoted << QuotedArgument(argument);
    const QString arguments = quoted.join(u' ');
    // utf16() points into the string itself, so program, arguments and description are named
    // variables that outlive the calls.
    link.Pointer->SetPath(reinterpret_cast<LPCWSTR>(program.utf16()));
    link.Pointer->SetArguments(reinterpret_cast<LPCWSTR>(arguments.utf16()));
    link.Pointer->SetIconLocation(reinterpret_cast<LPCWSTR>(program.utf16()), 0);
    const QString description = ShortcutComment();
    link.Pointer->SetDescription(reinterpret_cast<LPCWSTR>(description.utf16()));

    // So far the link exists only in memory; Save writes the file.
    TComPointer<IPersistFile> file;
    if (FAILED(link.Pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.Pointer))) ||
        FAILED(file.Pointer->Save(reinterpret_cast<LPCWSTR>(nativePath.utf16()), TRUE)))
        throw UnableToCreate(nativePath);
}

QString ShortcutFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
