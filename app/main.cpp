// Ostryx: a launcher for the Quake engine. `ostryx --help` lists its command-line options.

#include "app/ColourScheme.h"
#include "app/ConsoleOutput.h"
#include "app/MainUnit.h"
#include "app/ShellActions.h"
#include "app/SingleInstance.h"
#include "cli/CommandLineRequest.h"
#include "cli/UsageText.h"
#include "installations/InstallFinder.h"
#include "settings/SettingsLocation.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// The exit status of a command line that is not understood, as command-line tools have it.
constexpr int kUsageErrorStatus = 2;

// Prints what --help or --version asks for; false for any other request.
bool AnsweredAtOnce(const TCommandLineRequest& request)
{
    if (request.Action == TCommandLineAction::Help)
        WriteToConsole(TConsoleStream::Output, HelpText());
    else if (request.Action == TCommandLineAction::Version)
        WriteToConsole(TConsoleStream::Output, VersionText());
    else
        return false;
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    // --help, --version and the lists alone are answered before Qt starts its platform, so they need no display. Qt's
    // own options are known only once it has taken them: every other command line is read after that.
    QStringList givenArguments;
    for (int i = 1; i < argc; ++i)
        givenArguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLineRequest given = ParseCommandLine(givenArguments);
    if (given.Action == TCommandLineAction::Version && AnsweredAtOnce(given))
        return 0;
    // The help, in the system's language, and the lists, which are for scripts that may run without a display too.
    if (given.Action == TCommandLineAction::Help || given.Action == TCommandLineAction::ListGames ||
        given.Action == TCommandLineAction::ListMaps) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Ostryx"));
        const TTranslations translations(QLocale(), ProgramTranslationFolders());
        if (AnsweredAtOnce(given))
            return 0;
        return ListFromShell(SettingsFilePath(), given);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostryx"));
    FollowSystemColourScheme();
    // Every text from here on, the command line's errors among them, in the system's language.
    const TTranslations translations(QLocale(), ProgramTranslationFolders());
    const TCommandLineRequest request = ParseCommandLine(QApplication::arguments().mid(1));
    if (!request.Error.isEmpty()) {
        WriteToConsole(TConsoleStream::Error, request.Error + u'\n');
        return kUsageErrorStatus;
    }
    if (AnsweredAtOnce(request))
        return 0;

    const QString settingsFile = SettingsFilePath();
    // Runs and lists read the settings only, so they go on beside a window that is open.
    if (request.Action == TCommandLineAction::Run)
        return RunFromShell(settingsFile, request.Overrides);
    if (request.Action == TCommandLineAction::ListGames || request.Action == TCommandLineAction::ListMaps)
        return ListFromShell(settingsFile, request);
    // A second launcher on the same file would save its values over the first's: it raises the first and ends
    // before it reads or writes anything.
    // A file given to it goes to the first, which opens it (a double-click while the launcher is open).
    const QString givenFile = request.File.isEmpty() ? QString() : QFileInfo(request.File).absoluteFilePath();
    TSingleInstance instance(settingsFile);
    if (!instance.Claim(givenFile))
        return 0;
    TMain window(settingsFile, [] { return FindQuakeInstallations(SystemInstallPlaces()); });
    QObject::connect(&instance, &TSingleInstance::AnotherStartAsked, &window, [&window](const QString& file) {
        window.ComeToFront();
        if (!file.isEmpty())
            window.OpenGivenFile(file);
    });
    window.ShowCentred();
    if (!givenFile.isEmpty())
        window.OpenGivenFile(givenFile);
    QApplication::exec();
    return 0;
}
