/*
 * Writes a shortcut as a shell link through COM. CreateShortcut fills an IShellLinkW with program,
 * arguments, icon and description, then asks the same object for IPersistFile to save it. Guard
 * objects release the interfaces and close COM on each way out, exceptions included.
 */
#include "cli/Shortcut.h"

#include "launch/CommandLineQuoting.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <stdexcept>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

QString FileNameOf(const QString& name)
{
    // Characters Windows refuses in file names give way to '-'.
    QString file;
    // "Quake: ad, ad_start" gives "Quake- ad, ad_start.lnk"; control characters are replaced too.
    for (QChar c : name)
        file += QStringLiteral("<>:\"/\\|?*").contains(c) || c.unicode() < 32 ? u'-' : c;
    return file.trimmed() + QStringLiteral(".lnk");
}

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

}   // namespace

QString CreateShortcut(const TShortcut& shortcut, const QString& folder)
{
    QDir().mkpath(folder);
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(FileNameOf(shortcut.Name)));
    const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Declared before the interface pointers, so it is destroyed after them: they must be released
    // while COM is still open. S_FALSE, for a thread already initialised, counts as success and
    // needs its CoUninitialize as well; a failed call, as in a thread of another COM mode, must
    // not be balanced by one.
    struct TUninitialise {
        bool Needed;
        ~TUninitialise()
        {
            if (Needed)
                CoUninitialize();
        }
    } uninitialise{SUCCEEDED(initialised)};

    TComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.Pointer))))
        throw UnableToCreate(path);
    const QString program = QDir::toNativeSeparators(shortcut.Program);
    // A link stores its arguments as one string, so each is quoted before the blanks join them.
    QStringList quoted;
    for (const QString& argument : shortcut.Arguments)
        quoted << QuotedArgument(argument);
    // A named variable, as utf16() points into the string and must stay valid during the call.
    const QString arguments = quoted.join(u' ');
    link.Pointer->SetPath(reinterpret_cast<LPCWSTR>(program.utf16()));
    link.Pointer->SetArguments(reinterpret_cast<LPCWSTR>(arguments.utf16()));
    link.Pointer->SetIconLocation(reinterpret_cast<LPCWSTR>(program.utf16()), 0);
    const QString description = ShortcutComment();
    link.Pointer->SetDescription(reinterpret_cast<LPCWSTR>(description.utf16()));

    TComPointer<IPersistFile> file;
    // A folder that mkpath could not create shows up here, as the save then fails.
    if (FAILED(link.Pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.Pointer))) ||
        FAILED(file.Pointer->Save(reinterpret_cast<LPCWSTR>(path.utf16()), TRUE)))
        throw UnableToCreate(path);
    return path;
}

QString ShortcutFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
