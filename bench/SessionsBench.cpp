/*
 * Builds a small game on disk, with saves split between the game folder and a user folder and
 * demos split between loose files and two archives, then times listing them against the baseline
 * reads. The files are written once and only read by the runs. The counts of the last run are
 * checked at the end, so a listing that misses a save or a demo's map throws instead of giving a
 * figure.
 */
#include "bench/SessionsBench.h"

#include "bench/BaselineSessions.h"
#include "sessions/DemoList.h"
#include "sessions/SaveList.h"
#include "tests/support/SessionFiles.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace {

constexpr int kSaveBytes = 12 * 1024;   // a small level's entities follow the header, well past what is read
constexpr int kDemoBytes = 96 * 1024;   // a few seconds of play, more than what is read

QByteArray Save(int number)
{
    QByteArray save = ClassicSave(SaveComment("The Slipgate Complex", number % 65, 65), "e1m1");
    // Pads the save to kSaveBytes in all, however long its header is below that.
    return save + QByteArray(kSaveBytes - save.size(), 'e');
}

// A demo whose blocks after the first hold nothing the listing reads.
QByteArray Demo()
{
    const QByteArray demo = DemoBytes(15, "e1m1");
    return demo + DemoBlock(QByteArray(kDemoBytes - demo.size() - 16, '\x01'));
}

}   // namespace

TSessionsFigures RunSessionsBench(int saves, int demos, int runs)
{
    QTemporaryDir root;
    if (!root.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString quakeDir = root.filePath("quake");
    const QString gameFolder = root.filePath("quake/id1");
    const QString userFolder = root.filePath("home/.ironwail/id1");
    // Odd numbers go to the user folder, so 5 saves split into 3 in the game folder and 2 there.
    // Each name is used once, so no save shadows another.
    for (int number = 0; number < saves; ++number)
        WriteFileBytes(QDir(number % 2 ? userFolder : gameFolder).filePath(QString("s%1.sav").arg(number)),
                       Save(number));
    const QByteArray demo = Demo();
    QList<TStoredFile> archived[2];
    for (int number = 0; number < demos; ++number) {
        const QString name = QString("demo%1.dem").arg(number);
        // Even numbers stay loose and odd ones alternate between the archives: 1 and 5 go to
        // pak0.pak, 3 and 7 to pak1.pak.
        if (number % 2)
            archived[number / 2 % 2].push_back(TStoredFile{name.toUtf8(), demo, std::nullopt});
        else
            WriteFileBytes(QDir(gameFolder).filePath(name), demo);
    }
    WriteFileBytes(QDir(gameFolder).filePath("pak0.pak"), PakWithFiles(archived[0]));
    WriteFileBytes(QDir(gameFolder).filePath("pak1.pak"), PakWithFiles(archived[1]));

    // Points the listing at the temporary home, where the odd-numbered saves were written.
    TUserFolders user;
    user.Home = root.filePath("home");
    TSessionsFigures figures;
    std::size_t demosWithMaps = 0;
    std::size_t baselineBytes = 0;
    figures.Time = CompareMedians(
        runs,
        [&] {
            figures.Saves = ListSaves(quakeDir, "id1", user).size();
            const std::vector<TDemo> listed = ListDemos(quakeDir, "id1");
            figures.Demos = listed.size();
            // Every demo was made with e1m1, so one that is listed without its map read is left
            // out of this count and fails the check below.
            demosWithMaps =
                std::count_if(listed.begin(), listed.end(), [](const TDemo& d) { return d.Map == u"e1m1"; });
        },
        [&] {
            baselineBytes = BaselineSessions({gameFolder, userFolder}, gameFolder);
        });
    if (figures.Saves != std::size_t(saves) || demosWithMaps != std::size_t(demos) || baselineBytes == 0)
        throw std::runtime_error("the listing found " + std::to_string(figures.Saves) + " saves and " +
                                 std::to_string(demosWithMaps) + " demos with their maps, not " +
                                 std::to_string(saves) + " and " + std::to_string(demos));
    return figures;
}
