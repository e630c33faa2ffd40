// A save that fails part-way through writing, forced by a file size limit in a child process.
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SettingsText.h"
#include "tests/support/TestFiles.h"

#include "settings/XmlConfig.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the child: a save far larger than the limit must fail with the error and leave Changed set.
int SaveBeyondTheLimit(const QString& path)
{
    std::signal(SIGXFSZ, SIG_IGN);   // the write then fails with EFBIG instead of ending the process
    const rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    TXmlConfig cfg;
    cfg.SetRootName("Configuration");
    try {
        cfg.SetFilename(path);
    } catch (const std::runtime_error&) {
        // the unreadable file case: the save below replaces it
    }
    cfg.WriteText("Misc/Arguments", QString(100000, u'x'));
    const QString error = ErrorOf([&] { cfg.WriteIfChanged(); });
    const bool asExpected = error == QStringLiteral("Unable to create file \"%1\"").arg(path) && cfg.Changed();
    return asExpected ? 0 : 1;   // the store's destructor tries once more and fails silently
}

TEST(FailedSave, FileSizeLimitMidWriteLeavesThePreviousFileIntact)
{
    const QByteArray previousFiles[] = {
        TSettingsText().Set("Misc/Arguments", "old").Bytes(),
        "unreadable <",
    };
    for (const QByteArray& previous : previousFiles) {
        QTemporaryDir dir;
        const QString path = dir.filePath("ostryx.cfg");
        WriteFileBytes(path, previous);

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            _exit(SaveBeyondTheLimit(path));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << previous.toStdString();

        EXPECT_EQ(ReadFileBytes(path), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ostryx.cfg"})
            << "no temporary file and no backup left behind";
    }
}

}   // namespace
