// The launcher cut short in the middle of an install or an uninstall, for the crash tests: it opens the record of
// a Quake folder as the launcher does, runs one job and, right after the step whose number it is given, ends
// itself the hard way (SIGKILL on POSIX, TerminateProcess on Windows): no destructor, no flush, no cleanup runs.
// Step 0 never comes, and the job ends normally.
//   ostryx-install-crash-child <state folder> <quake folder> <step> install <zip> <extract folder> [<replace>...]
//   ostryx-install-crash-child <state folder> <quake folder> <step> uninstall <zip>
// The release is the zip's: its SHA-256 is its Id and its checksum. Exits 0 when the job ends well, 2 when it
// fails (its sentence on standard error), 3 on arguments it does not understand.

#include "checksum/FileHash.h"
#include "install/FolderRecord.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

[[noreturn]] void EndTheHardWay()
{
#ifdef _WIN32
    // The code QProcess gives a process it kills, which it tells as a crash.
    TerminateProcess(GetCurrentProcess(), 0xf291);
#else
    std::raise(SIGKILL);
#endif
    std::abort();
}

TRelease ReleaseOf(const QString& zip, const QString& extract)
{
    TRelease release;
    release.Checksum = FileChecksum(zip, TChecksumKind::Sha256);
    release.Id = QString::fromLatin1(release.Checksum);
    release.Title = QStringLiteral("release");
    release.ExtractBase = extract;
    return release;
}

}   // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool numbered = false;
    const int stopAfter = arguments.value(3).toInt(&numbered);
    const QString job = arguments.value(4);
    if (!numbered || !((job == "install" && arguments.size() >= 7) || (job == "uninstall" && arguments.size() == 6)))
        return 3;

    int steps = 0;
    TJobCallbacks callbacks;
    callbacks.AfterStep = [&] {
        if (++steps == stopAfter)
            EndTheHardWay();
    };
    TFolderRecord record = TFolderRecord::Open(arguments[1], arguments[2]);
    const QString& zip = arguments[5];
    QString error;
    if (job == "install") {
        const TRelease release = ReleaseOf(zip, arguments[6]);
        const TInstallOutcome outcome = record.Install(zip, &release, TInstallDecisions{arguments.mid(7)}, callbacks);
        error = outcome.End == TChangeEnd::Ok ? QString() : outcome.Error + QStringLiteral(" ");
    } else {
        const TUninstallOutcome outcome =
            record.Uninstall(QString::fromLatin1(FileChecksum(zip, TChecksumKind::Sha256)), callbacks);
        error = outcome.End == TChangeEnd::Ok ? QString() : outcome.Error + QStringLiteral(" ");
    }
    if (error.isEmpty())
        return 0;
    std::fputs(error.toLocal8Bit().constData(), stderr);
    return 2;
}
