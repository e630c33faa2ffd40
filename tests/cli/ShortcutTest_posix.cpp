// A desktop entry that runs a choice again: its Exec line quoted so every argument arrives whole, and a file the
// desktop's own validator accepts.
#include "tests/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include "cli/Shortcut.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryShortcut, QuotesWhatTheExecKeyReservesAndPassesTheValidator)
{
    const TShortcut shortcut{"Quake: my mod, e1m1",
                             "/opt/ostryx/bin/ostryx",
                             {"--run", "--game=my mod", "--map=a%b", "--engine=/home/p/$q\\\"x`"}};
    QTemporaryDir folder;
    const QString path = CreateShortcut(shortcut, folder.filePath("applications"));
    EXPECT_EQ(path, folder.filePath("applications/ostryx-quake--my-mod--e1m1.desktop"));
    const QByteArray text = ReadFileBytes(path);
    // In the file a string value escapes each backslash once more.
    EXPECT_TRUE(text.contains("\nExec=/opt/ostryx/bin/ostryx --run \"--game=my mod\" --map=a%%b "
                              "\"--engine=/home/p/\\\\$q\\\\\\\\\\\\\"x\\\\`\"\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nName=Quake: my mod, e1m1\n"));
    // Read back as written, for the next shortcut to know whose place it is.
    EXPECT_EQ(ShortcutArgumentsAt(path), std::optional<QStringList>(shortcut.Arguments));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty()) << "make test installs desktop-file-utils";
    QProcess validate;
    validate.start(validator, {path});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    EXPECT_TRUE(validate.readAll().trimmed().isEmpty());
}

}   // namespace
