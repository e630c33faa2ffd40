// The catalogue window as a player meets it, with a server on the loopback interface standing in for the site: the
// catalogue fetched and searched by keyboard, a release installed with the release it needs, the launcher's lists
// showing it, Play starting it, Uninstall leaving the Quake folder as it was; and a document that cannot be used.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/FolderTree.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SettingsText.h"
#include "tests/support/ZipWriter.h"

#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/JobDisplay.h"
#include "app/widgets/SortedListBox.h"
#include "releases/ReleaseSession.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <optional>

namespace {

// Waits built on it end as soon as their condition holds, so a generous bound costs a passing run
// nothing; lowering it only risks failures on a slow machine.
constexpr int kWaitMs = 30000;   // a bound for what the loopback server and the installer do, never reached

// The lower-case hex text, 64 characters, is the one form used for a record's "sha256", for the
// "depends" tag and for the name of a backup folder, so the three can be compared as they stand.
QByteArray Sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// SetUp prepares the whole stage before any window exists: server, Quake folder, fake engine,
// zips, catalogue and the settings that point to it. A test then calls OpenCatalogue, which makes
// the launcher read all that. What a test wants otherwise, such as a slower answer, another source
// or a file of the player's, it changes between the two. gtest builds a new fixture for each test,
// so server, request counts and temporary folders are not shared.
class CatalogueWindow : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        // Made once the application is there: its sockets need the thread's event loop.
        FServer.emplace();
        // A fatal failure in SetUp keeps gtest from running the test's body, so without a
        // listening server a test stops here and does not run into one long wait after another.
        ASSERT_TRUE(FServer->IsListening());
        MakeStandardQuake(Quake);
        Engine = WriteFakeEngine(FEngines.path() + "/myquake");
        // A base mod, and a map release that needs it and asks for more than it may pass.
        const QByteArray baseZip = ServeZip(
            "basemod.zip", {ZipFile("progs.dat", "base progs"), ZipFile("maps/bm1.bsp", QByteArray(300, 'b'))});
        // The maps differ in letter and length (500 times 'c', 400 times 'd'), so a later
        // comparison of an installed file also shows a mix-up of the two or a file cut short.
        const QByteArray coolZip = ServeZip("coolmap.zip", {ZipFile("maps/cool1.bsp", QByteArray(500, 'c')),
                                                            ZipFile("maps/cool2.bsp", QByteArray(400, 'd'))});
        // Taken from the finished zip, because the map's "depends" tag below names the base mod by
        // this checksum. The zip must therefore be made before the records are.
        BaseId = Sha256Of(baseZip);
        // OpenCatalogue waits for exactly three rows and the last test counts three again, so a
        // record added here has to be counted there too. The map's record mixes what should pass
        // with what should not: "-heapsize" beside "+exec", a web link beside a "file:" link.
        const QJsonArray catalogue{
            Record(baseZip, "basemod.zip", {"title=Base Mod", "author=Builder", "type=mod", "zipbasedir=basemod/"}),
            Record(coolZip, "coolmap.zip",
                   {"title=Cool Castle", "author=Mapper", "type=map", "zipbasedir=coolmap/",
                    "commandline=-game coolmap -heapsize 65536 +exec evil.cfg", "startmap=cool1",
                    "depends=" + QString::fromLatin1(BaseId), "link:homepage=https://example.org/cool?a=1&b=2",
                    "link=[Opens a program](file:///usr/bin/xterm)"}),
            // Needs the base mod's folder by name alone.
            Record(ServeZip("sidetrip.zip", {ZipFile("maps/side.bsp", QByteArray(200, 's'))}), "sidetrip.zip",
                   {"title=Side Trip", "author=Walker", "type=map", "zipbasedir=sidetrip/", "dependency=basemod"})};
        // The picture is saved as PNG although its address ends in ".jpg", so a screenshot appears
        // only when the picture's format is told from its bytes and not from its name.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QBuffer shot;
        shot.open(QIODevice::WriteOnly);
        picture.save(&shot, "PNG");
        FServer->Answer("/screenshots/coolmap.jpg", {.Body = shot.data()});
        // Kept as bytes, since one test serves the same document from another address and another
        // compares the cache file with it byte for byte.
        Catalogue = QJsonDocument(catalogue).toJson();
        FServer->Answer("/catalogue.json", {.Body = Catalogue});
        // The address has to be in the settings before a window is opened on them, which is why
        // this stands in SetUp and not in OpenCatalogue; a test may still write other settings
        // over these first.
        WriteSettingsFile(
            TSettingsText::FirstSave().Set("Catalogue/Url", FServer->Url("/catalogue.json").toEncoded()).Bytes());
    }

    // The zip is written to disk and read back, so the served bytes, the checksum and size in its
    // record and the file in FZips all agree. Tests use that file again, to drop it on the window
    // or to serve it slowly.
    QByteArray ServeZip(const QString& name, const QList<TZipItem>& items)
    {
        const QString path = FZips.filePath(name);
        WriteZip(path, items);
        QByteArray bytes = ReadFileBytes(path);
        FServer->Answer("/files/" + name, {.Body = bytes});
        return bytes;
    }

    // The first address, under "/missing/", is given no answer by the server, so every download
    // has to go on to the second. Checksum and size come from the real bytes, so what the mirror
    // sends matches the record. The script in the description is there to be looked for in the
    // details pane.
    QJsonObject Record(const QByteArray& zip, const QString& name, const QStringList& tags)
    {
        return QJsonObject{{"sha256", QString::fromLatin1(Sha256Of(zip))},
                           {"bytes", zip.size()},
                           {"description", "<p>Made for <b>tests</b>.</p><script>never()</script>"},
                           {"urls", QJsonArray{FServer->Url("/missing/" + name).toString(),
                                               FServer->Url("/files/" + name).toString()}},
                           {"tags", QJsonArray::fromStringList(tags)}};
    }

    // The launcher's window on the Quake folder, and its catalogue window open with the catalogue fetched.
    TCatalogueWindow& OpenCatalogue()
    {
        // The checks in this function are EXPECT and not ASSERT, because gtest's ASSERT returns
        // without a value and so cannot stand in a function that returns a reference.
        TMain& w = OpenWindowOnQuake(Engine);
        // Set before the catalogue window is opened, so that the window works with the test's own
        // temporary cache file from the start.
        w.SetCatalogueCache(FCache.filePath("catalogue.document"));
        PressAccessKey(Qt::Key_C, w.btCatalogue);
        TCatalogueWindow* catalogue = w.CatalogueWindow();
        EXPECT_TRUE(catalogue && catalogue->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return catalogue->tvReleases->model()->rowCount() == 3; }, kWaitMs))
            << catalogue->Status->lbMessage->text().toStdString();
        // Rows alone are not enough to go on: a click on a disabled button does nothing, so a test
        // that refreshes needs the button enabled again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return catalogue->btRefreshCatalogue->isEnabled(); }, kWaitMs));
        return *catalogue;
    }

    // A button's access key clicks it a moment later, as a button shows itself pressed first.
    void PressAccessKey(Qt::Key key, QAbstractButton* button)
    {
        // The spy is made before the key is pressed, so a click that comes during the press is
        // counted. The wait is for one more signal, so it is only entered while the count is still
        // zero; after a click already counted it would run to its bound.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        PressKey(key, Qt::AltModifier);
        EXPECT_TRUE(clicked.count() > 0 || clicked.wait(kWaitMs)) << button->objectName().toStdString();
    }

    // The condition is asked before any waiting, so an idle session gives true at once. A caller
    // must therefore have started its job before this call, or the checks after it run too early.
    // While it waits, events are handled, which lets the download go on; false means the bound was
    // reached.
    bool WaitUntilIdle(TCatalogueWindow& catalogue)
    {
        return QTest::qWaitFor([&] { return !catalogue.Session().Busy(); }, kWaitMs);
    }

    // Empty until SetUp fills it: gtest constructs the fixture with its members before SetUp runs,
    // so a plain member would be built before the base class has set up the application.
    std::optional<TLocalHttpServer> FServer;
    QTemporaryDir FEngines, FZips, FCache;
    QString Engine;
    QByteArray BaseId, Catalogue;
};

TEST_F(CatalogueWindow, FoundByKeyboardInstalledWithWhatItNeedsPlayedAndUninstalledWithoutATrace)
{
    // Taken before any window is open, as the state that uninstalling has to bring back at the end
    // of the test.
    const QMap<QString, QByteArray> before = TreeSnapshot(Quake);
    TCatalogueWindow& catalogue = OpenCatalogue();
    EXPECT_EQ(catalogue.windowTitle(), "Ostryx catalogue");
    EXPECT_EQ(Focused(), catalogue.edSearch);

    // One word from the title and one from the author: the search has to look in both fields, and
    // of the three records only Cool Castle by Mapper holds both words.
    Type("castle mapper");
    ASSERT_EQ(catalogue.tvReleases->model()->rowCount(), 1);
    // No row is selected by the test here. Down alone has to move the focus to the table and pick
    // the release, or the details read next would not be those of Cool Castle.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Focused(), catalogue.tvReleases);
    const QString details = catalogue.tbDetails->toPlainText();
    EXPECT_TRUE(details.contains("Cool Castle")) << details.toStdString();
    EXPECT_TRUE(details.contains("Base Mod: not installed")) << details.toStdString();
    EXPECT_TRUE(details.contains("+exec evil.cfg")) << "shown as not passed: " << details.toStdString();
    // The HTML is searched and not the plain text, so a script carried over into the pane is found
    // even where it would not be displayed.
    EXPECT_FALSE(catalogue.tbDetails->toHtml().contains("never()"));
    // Its links, to the web only.
    const QString html = catalogue.tbDetails->toHtml();
    EXPECT_TRUE(html.contains("href=\"https://example.org/cool?a=1&amp;b=2\"")) << html.toStdString();
    EXPECT_FALSE(html.contains("file:")) << html.toStdString();
    // The screenshot is fetched once the release is shown, from the folder named like its zip, and a screen reader
    // hears what it shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !catalogue.lbScreenshot->pixmap().isNull(); }, kWaitMs));
    EXPECT_EQ(FServer->Requests("/screenshots/coolmap.jpg"), 1);
    EXPECT_EQ(catalogue.lbScreenshot->accessibleName(), "Screenshot of Cool Castle");

    PressAccessKey(Qt::Key_I, catalogue.btInstall);
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_EQ(catalogue.Status->lbMessage->text(), "Cool Castle is installed.");
    // Nothing was selected anew since the pane said "not installed", so the pane has to follow the
    // installation by itself.
    EXPECT_TRUE(catalogue.tbDetails->toPlainText().contains("Base Mod: installed"));
    // The dependency came first; the first address of each failed and its mirror served it.
    EXPECT_EQ(FServer->Requests("/files/basemod.zip"), 1);
    EXPECT_EQ(FServer->Requests("/files/coolmap.zip"), 1);
    EXPECT_EQ(ReadFileBytes(Quake + "/coolmap/maps/cool1.bsp"), QByteArray(500, 'c'));
    EXPECT_EQ(ReadFileBytes(Quake + "/basemod/progs.dat"), "base progs");
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(SettingsFile()).dir().filePath("installed.json")));
    // The launcher's lists show what came.
    EXPECT_TRUE(FWindow->lbGames->Texts().contains("coolmap"))
        << FWindow->lbGames->Texts().join(QChar(32)).toStdString();
    EXPECT_TRUE(FWindow->lbGames->Texts().contains("basemod"));

    // Play: the release's game and start map, and of its command line only what may be passed.
    EXPECT_TRUE(catalogue.btPlay->isEnabled());
    {
        // Given no answer to choose, the answerer serves here to record dialogs: Play on an
        // installed release must start the engine without asking or reporting anything. The block
        // ends its work before the test goes on.
        TModalAnswerer answerer;
        catalogue.btPlay->click();
        WaitForEngine();
        EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    }
    const QStringList arguments = RecordedArguments(Engine);
    EXPECT_EQ(arguments.mid(0, 2), (QStringList{"-game", "coolmap"})) << arguments.join(QChar(32)).toStdString();
    // Were "-heapsize" not passed, indexOf would give -1 and the slice would hold one entry at
    // most, so the comparison fails as it should and needs no check of its own.
    EXPECT_EQ(arguments.mid(arguments.indexOf("-heapsize"), 2), (QStringList{"-heapsize", "65536"}));
    EXPECT_EQ(arguments.mid(arguments.size() - 2), (QStringList{"+map", "cool1"}))
        << arguments.join(QChar(32)).toStdString();
    EXPECT_FALSE(arguments.contains("+exec"));
    // Both paths are made canonical, since one folder can be spelled in two ways, for example
    // through a symbolic link in the temporary folder's path.
    EXPECT_EQ(CanonicalPath(RecordedWorkingDirectory(Engine)), CanonicalPath(Quake));

    // Uninstalling both leaves the Quake folder exactly as it was.
    for (const char* search : {"castle", "builder"}) {
        // Access keys reach the active window only, and after Play that need not be the catalogue,
        // so it is made active and waited for before Alt+U.
        catalogue.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&catalogue));
        catalogue.edSearch->setText(search);
        catalogue.tvReleases->setFocus();
        // The search has left a single row, so row 0 is the release meant; the selection is what
        // the Uninstall button acts on.
        catalogue.tvReleases->selectRow(0);
        PressAccessKey(Qt::Key_U, catalogue.btUninstall);
        ASSERT_TRUE(WaitUntilIdle(catalogue));
    }
    QMap<QString, QByteArray> after = TreeSnapshot(Quake);
    // An entry "myquake", the fake engine's name, is not counted as a trace of the releases.
    // Removing a key the map does not hold changes nothing, so the line also serves when there is
    // none.
    after.remove("myquake");
    EXPECT_EQ(after, before);

    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(catalogue.isVisible());
}

TEST_F(CatalogueWindow, PlayStartsNoNameTheConsoleWouldMisread)
{
    // The catalogue passes only safe folders and maps; whatever reaches the start is checked there all the same.
    TCatalogueWindow& catalogue = OpenCatalogue();
    // One case spoils the game name with ";" and the other the map name with a line break, each
    // with the other name left good, so each refusal comes from its own check. The message must
    // spell the line break as "\n" and not contain one.
    const struct {
        TReleaseStart Start;
        QString Map;
        QString Refusal;
    } refused[] = {
        {{"arena;exec evil", {"-game", "arena;exec evil"}, {}},
         "start",
         "The game name \"arena;exec evil\" holds \";\", which the engine would read as a second command."},
        {{"coolmap", {"-game", "coolmap"}, {}},
         "cool1\nexec evil",
         "The map name \"cool1\\nexec evil\" holds a line break, which the engine would read as a second command."},
    };
    for (const auto& play : refused) {
        // The engine's record is cleared for each case, so empty arguments below mean that this
        // request started nothing, not that an earlier record was read.
        ForgetRecords(Engine);
        TModalAnswerer answerer;
        // The signal is emitted directly, past the Play button and whatever the window checks
        // before it, so only the receiving side can refuse.
        emit catalogue.PlayRequested(play.Start, play.Map);
        EXPECT_EQ(answerer.Texts(), QStringList{play.Refusal});
        EXPECT_TRUE(RecordedArguments(Engine).isEmpty());
    }
    TModalAnswerer answerer;
    // The counterpart to the refusals: an ordinary name with a hyphen passes. Neither the release
    // nor a map "cool1-x" is installed, so the names are judged by their characters and not by
    // what is on disk.
    emit catalogue.PlayRequested({"coolmap", {"-game", "coolmap"}, {}}, "cool1-x");
    WaitForEngine();
    EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(RecordedArguments(Engine).mid(RecordedArguments(Engine).size() - 2), (QStringList{"+map", "cool1-x"}));
}

TEST_F(CatalogueWindow, AGameFolderAReleaseNeedsComesFromTheReleaseThatPlaysInIt)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    // Side Trip names no checksum, only the folder "basemod". The release to fetch has to be found
    // through the base mod's "zipbasedir=basemod/".
    catalogue.edSearch->setText("walker");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    EXPECT_TRUE(catalogue.tbDetails->toPlainText().contains("basemod (game folder): missing"))
        << catalogue.tbDetails->toPlainText().toStdString();
    // Should a question come up after all, it is answered with Cancel so that the test does not
    // hang; the empty list checked below is what shows that none came.
    TModalAnswerer answerer(QStringLiteral("Cancel"));
    PressAccessKey(Qt::Key_I, catalogue.btInstall);
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_TRUE(answerer.Shown().isEmpty()) << answerer.Texts().join('|').toStdString();
    EXPECT_EQ(catalogue.Status->lbMessage->text(), "Side Trip is installed.");
    EXPECT_EQ(ReadFileBytes(Quake + "/basemod/progs.dat"), "base progs");
    EXPECT_EQ(ReadFileBytes(Quake + "/sidetrip/maps/side.bsp"), QByteArray(200, 's'));
}

TEST_F(CatalogueWindow, CancelWhileASlowServerSendsLeavesNoTraceOfTheRelease)
{
    const QByteArray coolZip = ReadFileBytes(FZips.filePath("coolmap.zip"));
    // The same bytes, so the checksum still matches, but sent 64 at a time with pauses of 500 ms.
    // The zip's headers and directory alone take 230 bytes, hence at least four pieces and three
    // pauses, 1.5 seconds, in which to cancel.
    FServer->Answer("/files/coolmap.zip", {.Body = coolZip, .ChunkBytes = 64, .ChunkDelayMs = 500});
    TCatalogueWindow& catalogue = OpenCatalogue();
    catalogue.edSearch->setText("castle");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    PressAccessKey(Qt::Key_I, catalogue.btInstall);
    // Waiting for the message that names Cool Castle matters: by then the base mod, which comes
    // first, is finished. A cancel during its download would leave nothing for the last check to
    // find.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return catalogue.Status->lbMessage->text().startsWith("Downloading Cool Castle"); }, kWaitMs));
    ASSERT_TRUE(catalogue.Status->btCancel->isVisible());
    catalogue.Status->btCancel->click();
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_EQ(catalogue.Status->lbMessage->text(), "Cancelled; the Quake folder is as it was.");
    EXPECT_FALSE(QFileInfo::exists(Quake + "/coolmap"));
    EXPECT_FALSE(catalogue.Status->btCancel->isVisible());
    // What it needed was whole before the cancel, and stays.
    EXPECT_EQ(ReadFileBytes(Quake + "/basemod/progs.dat"), "base progs");
}

TEST_F(CatalogueWindow, ClosingTheLauncherDuringAnInstallAsksAndLeavesTheQuakeFolderWhole)
{
    const QByteArray coolZip = ReadFileBytes(FZips.filePath("coolmap.zip"));
    // The slow answer keeps the install running through both attempts to close; with a quick one
    // it could be over before the question is asked.
    FServer->Answer("/files/coolmap.zip", {.Body = coolZip, .ChunkBytes = 64, .ChunkDelayMs = 500});
    TCatalogueWindow& catalogue = OpenCatalogue();
    catalogue.edSearch->setText("castle");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    catalogue.btInstall->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return catalogue.Status->lbMessage->text().startsWith("Downloading Cool Castle"); }, kWaitMs));
    {
        // Answering No must change nothing: the window stays and the session is still busy, so the
        // second close below meets the same running install and asks again.
        TModalAnswerer answerer(QStringLiteral("No"));
        FWindow->close();
        ASSERT_EQ(answerer.Shown().size(), 1);
        EXPECT_EQ(answerer.Shown()[0].Text, "An install is running. Cancel it and quit?");
    }
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_TRUE(catalogue.Session().Busy());
    {
        TModalAnswerer answerer(QStringLiteral("Yes"));
        FWindow->close();
        ASSERT_EQ(answerer.Shown().size(), 1);
    }
    EXPECT_FALSE(FWindow->isVisible());
    // The catalogue window is used after the launcher has closed, so closing may hide these
    // windows but not delete them while the test holds references to them.
    EXPECT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_FALSE(QFileInfo::exists(Quake + "/coolmap"));
}

TEST_F(CatalogueWindow, AKeyHeldWithAltThatNoControlTakesTypesNothingIntoTheSearch)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    catalogue.edSearch->setFocus();
    Type("castle");
    // With the whole text selected, a letter that slipped through would replace "castle" with "j",
    // so the comparison cannot miss it.
    catalogue.edSearch->selectAll();
    PressKey(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(catalogue.edSearch->text(), "castle");
}

TEST_F(CatalogueWindow, TabGoesAsTheControlsStand)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    catalogue.edSearch->setText("castle");
    catalogue.edSearch->setFocus();
    PressKey(Qt::Key_Down);   // a release installable: Install takes part, Uninstall and Play do not
    catalogue.edSearch->setFocus();
    // The details pane takes Tab for each of its links before it passes the focus on.
    QStringList visited;
    // Six controls need six presses, and two are left over for stops at links inside the details
    // pane. Presses that stay in one control are noted once. A release with more links would need
    // more presses here.
    for (int k = 0; k < 8; ++k) {
        PressKey(Qt::Key_Tab);
        if (visited.isEmpty() || visited.last() != QApplication::focusWidget()->objectName())
            visited << QApplication::focusWidget()->objectName();
    }
    // Presses not used up by links go on past the sixth control; those further stops are cut off,
    // as the test is about the first six.
    visited = visited.mid(0, 6);
    EXPECT_EQ(visited, (QStringList{"btRefreshCatalogue", "btSource", "tvReleases", "tbDetails", "btInstall",
                                    "btInstallFromFile"}));
}

TEST_F(CatalogueWindow, AZipTheCatalogueDoesNotKnowIsARowOfItsOwnUntilItIsUninstalled)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    const QString zip = FZips.filePath("ownmaps.zip");
    WriteZip(zip, {ZipFile("maps/own1.bsp", QByteArray(100, 'o'))});
    {
        // Exactly one question is expected for a zip without a record, and the answerer's default
        // answer has to let the install proceed.
        TModalAnswerer answerer;
        catalogue.InstallFromFile(zip);
        ASSERT_TRUE(WaitUntilIdle(catalogue));
        ASSERT_EQ(answerer.Shown().size(), 1);
    }
    // The zip holds only "maps/" and has no record to name a folder, so its map is expected in the
    // base game's "id1".
    EXPECT_EQ(ReadFileBytes(Quake + "/id1/maps/own1.bsp"), QByteArray(100, 'o'));
    catalogue.edSearch->setText("ownmaps");
    ASSERT_EQ(catalogue.tvReleases->model()->rowCount(), 1);
    const QAbstractItemModel* rows = catalogue.tvReleases->model();
    EXPECT_EQ(rows->index(0, 0).data().toString(), "ownmaps");
    EXPECT_EQ(rows->index(0, 2).data().toString(), "not in the catalogue");
    EXPECT_EQ(rows->index(0, 5).data().toString(), "Yes");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    EXPECT_FALSE(catalogue.btInstall->isEnabled());
    ASSERT_TRUE(catalogue.btUninstall->isEnabled());
    catalogue.btUninstall->click();
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_EQ(catalogue.Status->lbMessage->text(), "ownmaps is uninstalled.");
    EXPECT_FALSE(QFileInfo::exists(Quake + "/id1/maps/own1.bsp"));
    // The search still says "ownmaps", so zero rows means that this row is gone, not that the
    // catalogue is empty.
    EXPECT_EQ(catalogue.tvReleases->model()->rowCount(), 0);
}

TEST_F(CatalogueWindow, AZipDroppedOnTheLaunchersWindowIsInstalledByItsRecordWithWhatItNeeds)
{
    TMain& w = OpenWindowOnQuake(Engine);
    // This test opens the launcher without OpenCatalogue, so it has to set the cache itself, and
    // before the drop, which makes the catalogue window.
    w.SetCatalogueCache(FCache.filePath("catalogue.document"));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(FZips.filePath("coolmap.zip"))});
    // A drop is only delivered where the drag was accepted, so the enter event is sent and checked
    // first. Both events hold a pointer to the same data, which must outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    ASSERT_NE(w.CatalogueWindow(), nullptr);
    // The catalogue is fetched first, then the zip is known by its checksum; only what it needs is downloaded.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.CatalogueWindow()->Status->lbMessage->text() == "Cool Castle is installed."; }, kWaitMs))
        << w.CatalogueWindow()->Status->lbMessage->text().toStdString();
    EXPECT_EQ(FServer->Requests("/files/coolmap.zip"), 0);
    EXPECT_EQ(FServer->Requests("/files/basemod.zip"), 1);
    EXPECT_EQ(ReadFileBytes(Quake + "/coolmap/maps/cool2.bsp"), QByteArray(400, 'd'));
    EXPECT_EQ(ReadFileBytes(Quake + "/basemod/progs.dat"), "base progs");
    EXPECT_TRUE(QFileInfo::exists(FZips.filePath("coolmap.zip"))) << "the player's own zip stays";
}

TEST_F(CatalogueWindow, APlayersFileIsReplacedOnlyWhenThePlayerSaysSoAndIsKeptAside)
{
    // Put where the base mod's own file belongs, before the install, so that the two collide.
    WriteFileBytes(Quake + "/basemod/progs.dat", "my own progs");
    TCatalogueWindow& catalogue = OpenCatalogue();
    catalogue.edSearch->setText("builder");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    TModalAnswerer answerer(QStringLiteral("Replace"));
    PressAccessKey(Qt::Key_I, catalogue.btInstall);
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    ASSERT_EQ(answerer.Shown().size(), 1);
    EXPECT_TRUE(answerer.Shown()[0].Text.contains(QDir::toNativeSeparators("basemod/progs.dat")))
        << answerer.Shown()[0].Text.toStdString();
    EXPECT_TRUE(answerer.Shown()[0].PlainText);
    QStringList buttons = answerer.Shown()[0].Buttons;   // in the order of the platform's style
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Keep mine", "Replace"}));
    EXPECT_EQ(ReadFileBytes(Quake + "/basemod/progs.dat"), "base progs");
    // The copy lies beside the settings file under "backups", then the release's checksum, then
    // the path as in the Quake folder, so copies made for different releases cannot overwrite each
    // other.
    const QString backup =
        QFileInfo(SettingsFile()).dir().filePath("backups/" + QString::fromLatin1(BaseId) + "/basemod/progs.dat");
    EXPECT_EQ(ReadFileBytes(backup), "my own progs");
}

TEST_F(CatalogueWindow, EveryControlHasAScreenReaderNameAndEveryAccessKeyIsUnique)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    QStringList keys;
    for (QWidget* child : catalogue.findChildren<QWidget*>()) {
        // Names are asked only of visible direct children that can take the focus, as the inner
        // parts of a table or a text pane are not controls of this window. The captions below are
        // gathered from every descendant, hidden ones included.
        if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(&catalogue) && !child->inherits("QScrollBar") &&
            child->parentWidget() == &catalogue) {
            EXPECT_FALSE(child->accessibleName().isEmpty()) << child->metaObject()->className();
        }
        QString caption;
        if (auto* button = qobject_cast<QPushButton*>(child))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(child))
            caption = label->text();
        // For "&Install" the mark is at 0 and the key noted is "i"; lower case makes "&I" and "&i"
        // count as the same key. A caption whose first mark is "&&" gives no key.
        const qsizetype amp = caption.indexOf('&');
        if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1] != '&')
            keys << caption.mid(amp + 1, 1).toLower();
    }
    // Without a lower limit the loop below would also pass on an empty list, had the captions not
    // been found.
    EXPECT_GE(keys.size(), 8);
    for (const QString& key : keys)
        EXPECT_EQ(keys.count(key), 1) << key.toStdString();
}

TEST_F(CatalogueWindow, ASourceOfTheApisShapeIsAskedInPagesAndServesTheScreenshots)
{
    FServer->Answer("/quake/api/v1/", {.Body = Catalogue});
    // Replaces the settings SetUp wrote, so it has to come before OpenCatalogue.
    WriteSettingsFile(
        TSettingsText::FirstSave().Set("Catalogue/Url", FServer->Url("/quake/api/v1/?q=all").toEncoded()).Bytes());
    TCatalogueWindow& catalogue = OpenCatalogue();
    // The address keeps its own "q=all" and gets the page's size and start added; the bare address
    // must not be asked at all.
    EXPECT_EQ(FServer->Requests("/quake/api/v1/?q=all&rows=1000&start=0"), 1);
    EXPECT_EQ(FServer->Requests("/quake/api/v1/?q=all"), 0);
    catalogue.edSearch->setText("castle");
    catalogue.tvReleases->setFocus();
    catalogue.tvReleases->selectRow(0);
    // The server has no answer for this path, and none is needed: the test counts the request,
    // which shows that the screenshots' address is built from the source's path.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return FServer->Requests("/quake/api/v1/screenshots/coolmap.jpg") == 1; }, kWaitMs));
}

TEST_F(CatalogueWindow, ADocumentThatCannotBeUsedKeepsTheLastGoodCatalogue)
{
    TCatalogueWindow& catalogue = OpenCatalogue();
    const QString cache = FCache.filePath("catalogue.document");
    ASSERT_EQ(ReadFileBytes(cache), Catalogue);
    // Each fails in its own way: no JSON at all, arrays nested 100 deep, an object where an array
    // belongs, an array without records, and a record whose checksum is a number.
    for (const QByteArray& hostile :
         {QByteArray("not a catalogue"), QByteArray(100, '[') + QByteArray(100, ']'), QByteArray("{\"sha256\": 1}"),
          QByteArray("[]"), QByteArray("[{\"sha256\": 5}]")}) {
        FServer->Answer("/catalogue.json", {.Body = hostile});
        catalogue.btRefreshCatalogue->click();
        ASSERT_TRUE(WaitUntilIdle(catalogue));
        EXPECT_TRUE(catalogue.Status->lbMessage->text().contains(QRegularExpression("The catalogue of .* is kept\\.$")))
            << catalogue.Status->lbMessage->text().toStdString();
        EXPECT_EQ(catalogue.tvReleases->model()->rowCount(), 3);
        // The cache file is compared as well as the rows, since a bad document written there would
        // only show when the window is opened the next time.
        EXPECT_EQ(ReadFileBytes(cache), Catalogue);
    }
}

}   // namespace
