// Text from outside shown where the player reads it, in every window: map titles, folder paths, a server's answer,
// catalogue records, zip entries and game names read as the text they are. Qt takes a text that might be markup
// for rich text, whose images are read from any path and whose links open programs; none of these places does.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MapFiles.h"
#include "tests/support/SettingsText.h"
#include "tests/support/ZipWriter.h"
#include "widgets/ShownToolTip.h"

#include "app/ErrorGuard.h"
#include "app/catalogue/CatalogueWindow.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "app/sessions/SessionsWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/JobDisplay.h"
#include "app/widgets/PathOffer.h"
#include "app/widgets/SortedListBox.h"
#include "releases/ReleaseSession.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

constexpr int kWaitMs = 30000;   // a bound for what the loopback server and the window's threads do, never reached

// Texts that Qt would take for markup: an image read from a path (where the player met /dev/zero, which reads until
// memory runs out; a path that holds nothing shows the same fault without that), a link to a program, a tag it does
// not know (which vanishes), one it does, and a character reference.
const QStringList kHostileTexts{
    "<img src=no-such-picture.png>", "<a href=\"file:///usr/bin/xterm\">x</a>", "<files>", "<b>bold</b>", "&amp;",
};

class OutsideText : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
    }
};

TEST_F(OutsideText, MapTitlesInTheListsToolTipsReadAsTheyStand)
{
    // An entity's value ends at a double quote, so a title holds none.
    QList<TStoredFile> maps;
    QStringList titles;
    for (qsizetype i = 0; i < kHostileTexts.size(); ++i) {
        titles << QString(kHostileTexts[i]).replace('"', '\'');
        maps << TStoredFile{"maps/m" + QByteArray::number(i) + ".bsp",
                            MapBytes(kBsp29Version, EntitiesWithMessage(titles.last().toUtf8())), std::nullopt};
    }
    WriteFileBytes(Quake + "/mymod/pak0.pak", PakWithFiles(maps));
    TMain& w = OpenWindowOnQuake();
    ClickListEntry(w.lbGames, "mymod");
    const QAbstractItemModel* rows = w.lbMaps->model();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const int row = LookupText(w.lbMaps->Texts(), "m" + QString::number(i));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows->index(row, 0).data(Qt::ToolTipRole).isValid(); }, kWaitMs));
        EXPECT_EQ(ShownToolTip(rows->index(row, 0).data(Qt::ToolTipRole)), titles[i]);
    }
}

TEST_F(OutsideText, TheOfferedFoldersToolTipsReadAsTheyStand)
{
    QLineEdit field;
    QStringList folders;
    for (const QString& text : kHostileTexts)
        folders << Quake + "/" + text;
    OfferFolders(&field, folders, [](const QString&) {});
    const QAbstractItemModel* offered = field.completer()->model();
    ASSERT_EQ(offered->rowCount(), folders.size());
    for (int row = 0; row < offered->rowCount(); ++row)
        EXPECT_EQ(ShownToolTip(offered->index(row, 0).data(Qt::ToolTipRole)), folders[row]);
}

TEST_F(OutsideText, TheMainWindowsBoxesShowNamesAsTheyStand)
{
    TMain& w = OpenWindowOnQuake();
    for (const QString& text : kHostileTexts) {
        SCOPED_TRACE(text.toStdString());
        const QString missing = Quake + "/missing/" + text;
        {
            // A problem: a file handed over that is not there.
            TModalAnswerer answerer;
            w.OpenGivenFile(missing + ".dem");
            ASSERT_EQ(answerer.Shown().size(), 1);
            EXPECT_TRUE(answerer.Shown()[0].PlainText);
            EXPECT_EQ(answerer.Shown()[0].Text, "The file \"" + missing + ".dem\" does not exist.");
        }
        {
            // A plain message: a Quake folder that is not there.
            TModalAnswerer answerer;
            w.fnQuakeDir->Edit()->setText(missing);
            ClickButton(w.btRefresh);
            ASSERT_EQ(answerer.Shown().size(), 1);
            EXPECT_TRUE(answerer.Shown()[0].PlainText);
            EXPECT_EQ(answerer.Shown()[0].Text,
                      "The directory \"" + missing + "\" does not exist. Please give the correct directory path");
        }
        {
            // The default error box, where whatever escapes a handler ends.
            TModalAnswerer answerer;
            EXPECT_FALSE(ShowDefaultErrorBox(&w, text)) << "OK goes on";
            ASSERT_EQ(answerer.Shown().size(), 1);
            EXPECT_TRUE(answerer.Shown()[0].PlainText);
            EXPECT_EQ(answerer.Shown()[0].Text, DefaultErrorBoxText(text));
        }
    }
}

TEST_F(OutsideText, TheSessionsWindowShowsTheGamesNameAsItStands)
{
    TMain& w = OpenWindowOnQuake();
    PressKey(Qt::Key_V, Qt::AltModifier);
    TSessionsWindow* sessions = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sessions = w.findChild<TSessionsWindow*>()) != nullptr; }, kWaitMs));
    for (const QString& text : kHostileTexts) {
        SCOPED_TRACE(text.toStdString());
        sessions->Open(TSessionsGame{Quake, text, QString()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sessions->Reading(); }, kWaitMs));
        EXPECT_EQ(sessions->Status->lbMessage->textFormat(), Qt::PlainText);
        EXPECT_EQ(sessions->Status->lbMessage->text(), text + ": 0 saves, 0 demos");
    }
}

class OutsideTextInCatalogue : public OutsideText {
protected:
    void SetUp() override
    {
        OutsideText::SetUp();
        FServer.emplace();
        ASSERT_TRUE(FServer->IsListening());
        WriteSettingsFile(
            TSettingsText::FirstSave().Set("Catalogue/Url", FServer->Url("/catalogue.json").toEncoded()).Bytes());
    }

    // A release titled by each hostile text, each needing a release the catalogue does not list.
    void ServeHostileReleases()
    {
        QJsonArray catalogue;
        for (qsizetype i = 0; i < kHostileTexts.size(); ++i) {
            const QByteArray zip = "zip " + QByteArray::number(i);
            catalogue.append(QJsonObject{
                {"sha256", QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex())},
                {"bytes", zip.size()},
                {"urls", QJsonArray{FServer->Url("/files/r.zip").toString()}},
                {"tags", QJsonArray{"title=" + kHostileTexts[i], "type=map", "depends=" + QString(64, 'a')}}});
        }
        FServer->Answer("/catalogue.json", {.Body = QJsonDocument(catalogue).toJson()});
    }

    TCatalogueWindow& OpenCatalogue()
    {
        TMain& w = OpenWindowOnQuake();
        w.SetCatalogueCache(FCache.filePath("catalogue.document"));
        PressKey(Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.CatalogueWindow() && w.CatalogueWindow()->isVisible(); }, kWaitMs));
        TCatalogueWindow& catalogue = *w.CatalogueWindow();
        EXPECT_TRUE(WaitUntilIdle(catalogue));
        return catalogue;
    }

    static bool WaitUntilIdle(TCatalogueWindow& catalogue)
    {
        return QTest::qWaitFor([&] { return catalogue.btRefreshCatalogue->isEnabled(); }, kWaitMs);
    }

    std::optional<TLocalHttpServer> FServer;
    QTemporaryDir FCache, FZips;
};

TEST_F(OutsideTextInCatalogue, TheStatusShowsAServersAnswerAsItStands)
{
    FServer->Answer("/catalogue.json", {.Status = 404, .Reason = kHostileTexts[0].toUtf8()});
    TCatalogueWindow& catalogue = OpenCatalogue();
    for (const QString& text : kHostileTexts) {
        SCOPED_TRACE(text.toStdString());
        FServer->Answer("/catalogue.json", {.Status = 404, .Reason = text.toUtf8()});
        catalogue.btRefreshCatalogue->click();
        ASSERT_TRUE(WaitUntilIdle(catalogue));
        EXPECT_EQ(catalogue.Status->lbMessage->textFormat(), Qt::PlainText);
        EXPECT_TRUE(catalogue.Status->lbMessage->text().contains("404 " + text))
            << catalogue.Status->lbMessage->text().toStdString();
    }
    // A document of markup that is not the catalogue is named by its root, tags and all.
    FServer->Answer("/catalogue.json", {.Body = "<html><body>Not found</body></html>"});
    catalogue.btRefreshCatalogue->click();
    ASSERT_TRUE(WaitUntilIdle(catalogue));
    EXPECT_EQ(catalogue.Status->lbMessage->textFormat(), Qt::PlainText);
    EXPECT_TRUE(catalogue.Status->lbMessage->text().contains("root element is <html>, not <files>."))
        << catalogue.Status->lbMessage->text().toStdString();
}

TEST_F(OutsideTextInCatalogue, TitlesReadAsTheyStandInTheTablesToolTipsAndTheProblemsBox)
{
    ServeHostileReleases();
    TCatalogueWindow& catalogue = OpenCatalogue();
    const QAbstractItemModel* table = catalogue.tvReleases->model();
    ASSERT_EQ(table->rowCount(), kHostileTexts.size()) << catalogue.Status->lbMessage->text().toStdString();
    EXPECT_EQ(catalogue.lbScreenshot->textFormat(), Qt::PlainText);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString title = table->index(row, TReleaseTableModel::TitleColumn).data().toString();
        SCOPED_TRACE(title.toStdString());
        ASSERT_TRUE(kHostileTexts.contains(title));
        EXPECT_EQ(ShownToolTip(table->index(row, TReleaseTableModel::TitleColumn).data(Qt::ToolTipRole)), title);

        catalogue.tvReleases->setFocus();
        catalogue.tvReleases->selectRow(row);
        TModalAnswerer answerer("Cancel");
        catalogue.btInstall->click();
        ASSERT_EQ(answerer.Shown().size(), 1);
        EXPECT_TRUE(answerer.Shown()[0].PlainText);
        EXPECT_EQ(answerer.Shown()[0].Text,
                  title + " needs a release the catalogue does not list (" + QString(64, 'a') + ").");
    }
}

TEST_F(OutsideTextInCatalogue, AZipsEntryNamesReadAsTheyStandInItsBoxes)
{
    FServer->Answer("/catalogue.json", {.Body = "[]"});
    TCatalogueWindow& catalogue = OpenCatalogue();
    for (const QString& text : kHostileTexts) {
        SCOPED_TRACE(text.toStdString());
        const QString zip = FZips.filePath("hostile.zip");
        WriteZip(zip, {ZipFile("maps/" + text + ".bsp", "map")});
        TModalAnswerer answerer("Cancel");
        catalogue.InstallFromFile(zip);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !catalogue.Session().Busy(); }, kWaitMs));
        // Asked about with the place of every file behind the button, or refused in the status line for a name
        // Windows cannot hold.
        if (!answerer.Shown().isEmpty()) {
            const TShownBox& shown = answerer.Shown()[0];
            EXPECT_TRUE(shown.PlainText);
            EXPECT_EQ(shown.DetailedText, QDir::toNativeSeparators("id1/maps/" + text + ".bsp"));
        } else {
            EXPECT_EQ(catalogue.Status->lbMessage->textFormat(), Qt::PlainText);
            EXPECT_TRUE(catalogue.Status->lbMessage->text().contains("maps/" + text + ".bsp"))
                << catalogue.Status->lbMessage->text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(Quake + "/id1/maps/" + text + ".bsp"));
    }
}

}   // namespace
