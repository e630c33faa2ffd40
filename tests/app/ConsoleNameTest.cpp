// Names that the engine's console would read as more than a name (a second command after ';', '+' or a line break,
// a quote, a control character, a leading switch) are listed but start nothing, from every way of starting in the
// window: Run, a map or demo handed over, the saves window's Load, Play demo and Record. Each says why in one
// sentence; names that are only unusual (a blank, a dash inside) still start.

#include "QuakeFixture.h"
#include "WindowHarness.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"

#include "app/sessions/SessionsWindow.h"
#include "app/widgets/SortedListBox.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

struct TRefusedName {
    QString Name;
    QString Reason;   // what the sentence says after the name
    bool InFileNames;   // a file or folder may be named so on every platform
};

// The name is shown as it stands, but for control characters, which are written as escapes.
QString Shown(const QString& name)
{
    return QString(name).replace("\n", "\\n").replace("\t", "\\t");
}

const QString kSecondCommand = "holds \";\", which the engine would read as a second command.";
const QString kPlus = "holds \"+\", which the engine would read as the start of a second command.";
const std::vector<TRefusedName> kRefused = {
    {"arena;exec evil", kSecondCommand, true},
    {"a+exec evil", kPlus, true},
    {"+exec evil", kPlus, true},
    {"-exec", "begins with \"-\", which the engine would read as a switch of its own.", true},
    {"a\"exec evil", "holds a double quote, which the engine would read as the end of the name.", false},
    {"e1m1\nexec evil", "holds a line break, which the engine would read as a second command.", false},
    {"e1m1\texec", "holds a control character, which the engine would not read as part of the name.", false},
};
const QStringList kFine = {"e1m1x", "my map", "e1m1-x"};

// The names this platform's files can carry.
std::vector<TRefusedName> RefusedFileNames()
{
    std::vector<TRefusedName> names;
    names.reserve(kRefused.size());
    for (const TRefusedName& name : kRefused) {
#ifdef Q_OS_WIN
        if (!name.InFileNames)
            continue;
#endif
        names.push_back(name);
    }
    return names;
}

QString Sentence(const char* kind, const TRefusedName& name)
{
    return QString(kind) + " \"" + Shown(name.Name) + "\" " + name.Reason;
}

class ConsoleNames : public TQuakeWindowTest {
protected:
    void SetUp() override
    {
        TQuakeWindowTest::SetUp();
        MakeStandardQuake(Quake);
        FEngine = WriteFakeEngine(Quake + "/engine");
        // A downloaded pak may name its maps and demos anything.
        QList<TStoredFile> entries;
        for (const TRefusedName& name : kRefused) {
            entries << TStoredFile{"maps/" + name.Name.toUtf8() + ".bsp", "map", std::nullopt};
            entries << TStoredFile{name.Name.toUtf8() + ".dem", DemoBytes(15, "start"), std::nullopt};
        }
        for (const QString& name : kFine)
            entries << TStoredFile{"maps/" + name.toUtf8() + ".bsp", "map", std::nullopt};
        WriteFileBytes(Quake + "/paks/pak0.pak", PakWithFiles(entries));
    }

    // Starts, answering every box with the button given; the engine's arguments and what was shown.
    QStringList Start(const std::function<void()>& start, const QString& answer = "OK")
    {
        ForgetRecords(FEngine);
        TModalAnswerer answerer(answer);
        start();
        WaitForEngine();
        FShown = answerer.Texts();
        return RecordedArguments(FEngine);
    }

    TSessionsWindow& OpenSessions(TMain& w)
    {
        PressKey(Qt::Key_V, Qt::AltModifier);
        TSessionsWindow* sessions = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                sessions = w.findChild<TSessionsWindow*>();
                return sessions && sessions->isVisible() && !sessions->Reading();
            },
            10000));
        return *sessions;
    }

    // Chooses the row whose column shows text, once the lists are read again after the last start.
    static bool Choose(TSessionsWindow& sessions, QTreeWidget* list, int column, const QString& text)
    {
        if (!QTest::qWaitFor([&] { return !sessions.Reading(); }, 10000))
            return false;
        const QList<QTreeWidgetItem*> rows = list->findItems(text, Qt::MatchExactly, column);
        if (rows.size() != 1)
            return false;
        list->setCurrentItem(rows[0]);
        return true;
    }

    QString FEngine;
    QStringList FShown;
    QTemporaryDir FDownloads;
};

TEST_F(ConsoleNames, RunRefusesAMapOrGameNamedSoAndStartsTheOthers)
{
    for (const TRefusedName& name : RefusedFileNames())
        WriteFileBytes(Quake + "/" + name.Name + "/maps/m.bsp", "map");
    TMain& w = OpenWindowOnQuake(FEngine);
    ClickListEntry(w.lbGames, "paks");
    for (const TRefusedName& name : kRefused) {
        SCOPED_TRACE(name.Name.toStdString());
        ClickListEntry(w.lbMaps, name.Name);
        EXPECT_TRUE(Start([&] { ClickButton(w.btRun); }).isEmpty());
        EXPECT_EQ(FShown, QStringList{Sentence("The map name", name)});
        EXPECT_TRUE(w.edCmdLine->text().contains("+map ")) << "the line is still shown";
    }
    for (const QString& fine : kFine) {
        ClickListEntry(w.lbMaps, fine);
        const QStringList started = Start([&] { ClickButton(w.btRun); });
        EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", fine}));
        EXPECT_TRUE(FShown.isEmpty()) << FShown.join('|').toStdString();
    }
    // A refused Run remembered nothing: the last run is the last one that started.
    EXPECT_TRUE(ReadSettingsFile().contains("Map=\"" + kFine.last().toUtf8() + "\"")) << ReadSettingsFile().data();

    for (const TRefusedName& name : RefusedFileNames()) {
        SCOPED_TRACE(name.Name.toStdString());
        ClickListEntry(w.lbGames, name.Name);
        EXPECT_TRUE(Start([&] { ClickButton(w.btRun); }).isEmpty());
        EXPECT_EQ(FShown, QStringList{Sentence("The game name", name)});
    }
}

TEST_F(ConsoleNames, AMapOrDemoHandedOverIsRefusedBeforeAnythingIsCopied)
{
    TMain& w = OpenWindowOnQuake(FEngine);
    for (const TRefusedName& name : RefusedFileNames()) {
        SCOPED_TRACE(name.Name.toStdString());
        for (const QString suffix : {".bsp", ".dem"}) {
            const QString outside = FDownloads.filePath(name.Name + suffix);
            WriteFileBytes(outside, suffix == ".dem" ? DemoBytes(15, "start") : QByteArray("map"));
            const QString inside = Quake + (suffix == ".dem" ? "/id1/" : "/id1/maps/") + name.Name + suffix;
            WriteFileBytes(inside, ReadFileBytes(outside));
            const char* kind = suffix == ".dem" ? "The demo name" : "The map name";
            EXPECT_TRUE(Start([&] { w.OpenGivenFile(inside); }).isEmpty());
            EXPECT_EQ(FShown, QStringList{Sentence(kind, name)});
            QFile::remove(inside);
            // No question whether to copy it, which the player would agree to: it would not start anyway.
            EXPECT_TRUE(Start([&] { w.OpenGivenFile(outside); }, "Yes").isEmpty());
            EXPECT_EQ(FShown, QStringList{Sentence(kind, name)});
            EXPECT_FALSE(QFile::exists(inside));
        }
    }
    for (const QString& fine : {QString("my map"), QString("e1m1-x")}) {
        WriteFileBytes(Quake + "/id1/maps/" + fine + ".bsp", "map");
        const QStringList started = Start([&] { w.OpenGivenFile(Quake + "/id1/maps/" + fine + ".bsp"); });
        EXPECT_EQ(started.mid(started.size() - 2), (QStringList{"+map", fine}));
    }
}

TEST_F(ConsoleNames, TheSavesWindowRefusesToLoadPlayOrRecordUnderSuchANames)
{
    for (const TRefusedName& name : RefusedFileNames())
        WriteFileBytes(Quake + "/paks/" + name.Name + ".sav", ClassicSave(SaveComment("Hostile", 0, 1), "start"));
    WriteFileBytes(Quake + "/paks/my save.sav", ClassicSave(SaveComment("Fine", 0, 1), "start"));
    TMain& w = OpenWindowOnQuake(FEngine);
    ClickListEntry(w.lbGames, "paks");
    ClickListEntry(w.lbMaps, "e1m1-x");
    TSessionsWindow& sessions = OpenSessions(w);

    for (const TRefusedName& name : RefusedFileNames()) {
        SCOPED_TRACE(name.Name.toStdString());
        ASSERT_TRUE(Choose(sessions, sessions.SavesList, 4, name.Name));
        EXPECT_TRUE(Start([&] { sessions.btLoad->click(); }).isEmpty());
        EXPECT_EQ(FShown, QStringList{Sentence("The save name", name)});
    }
    for (const TRefusedName& name : kRefused) {
        SCOPED_TRACE(name.Name.toStdString());
        ASSERT_TRUE(Choose(sessions, sessions.DemosList, 0, name.Name));
        EXPECT_TRUE(Start([&] { sessions.btPlayDemo->click(); }).isEmpty());
        EXPECT_EQ(FShown, QStringList{Sentence("The demo name", name)});
    }
    ASSERT_TRUE(Choose(sessions, sessions.SavesList, 4, "my save"));
    const QStringList loaded = Start([&] { sessions.btLoad->click(); });
    EXPECT_EQ(loaded.mid(loaded.size() - 2), (QStringList{"+load", "my save"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sessions.Reading(); }, 10000));
    const QStringList recorded = Start([&] { sessions.btRecord->click(); });
    EXPECT_EQ(recorded.mid(recorded.size() - 3), (QStringList{"+record", "e1m1-x", "e1m1-x"}));

    // Recording is named after the map, which the window names first.
    for (const TRefusedName& name : kRefused) {
        SCOPED_TRACE(name.Name.toStdString());
        w.activateWindow();
        ClickListEntry(w.lbMaps, name.Name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sessions.Reading() && sessions.btRecord->isEnabled(); }, 10000));
        EXPECT_TRUE(Start([&] { sessions.btRecord->click(); }).isEmpty());
        EXPECT_EQ(FShown, QStringList{Sentence("The map name", name)});
    }
}

}   // namespace
