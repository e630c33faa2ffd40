/*
 * Drives the real window from tests as a user would, with synthetic keys and clicks on Qt's
 * offscreen platform. SetUp creates the shared application and checks the temporary folders,
 * OpenWindow then builds a TMain on the private settings file, and the input helpers act on it
 * until TearDown destroys it. A settings file the window should start from must therefore be
 * written before OpenWindow. PressKey, Type and ClickButton process pending events and wait for a
 * running engine before they return, so a test can check the outcome at once.
 */
#include "WindowHarness.h"

#include "app/widgets/FileNameEdit.h"
#include "app/widgets/SortedListBox.h"
#include "discovery/ListContents.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

QApplication& TestApplication()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does; hence
    // statics, not locals.
    static int argc = 1;
    static char name[] = "ostryx-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // Qt picks its platform plugin inside the QApplication constructor, so setting this
        // afterwards would have no effect.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Ostryx"));
        return app;
    }();
    return *application;
}

TModalAnswerer::TModalAnswerer(QString button) : FButton(std::move(button)), FTimer(new QTimer)
{
    // A modal box blocks the test in a nested event loop, which still delivers timer ticks; that
    // is how Poll gets to run. The lambda holds this, so the destructor must delete the timer.
    QObject::connect(FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer->start(5);
}

TModalAnswerer::~TModalAnswerer()
{
    delete FTimer;
}

QStringList TModalAnswerer::Texts() const
{
    QStringList texts;
    for (const TShownBox& box : FShown)
        texts << box.Text;
    return texts;
}

void TModalAnswerer::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    TShownBox shown{box->windowTitle(),  box->text(), box->informativeText(),
                    box->detailedText(), {},          static_cast<int>(box->icon())};
    // One label with text in any other format, Qt::AutoText included, turns this false; empty
    // labels don't count.
    shown.PlainText = true;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText)
            shown.PlainText = false;
    }
    QAbstractButton* answer = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        // Access key marks go, so "&Cancel" matches "Cancel".
        const QString text = button->text().remove(QLatin1Char('&'));
        shown.Buttons << text;
        if (text == FButton)
            answer = button;
    }
    // Recorded before answering, because the click ends the box and lets the blocked code run on.
    FShown << shown;
    // Without a matching button the box is rejected, so the test fails on its expectations and
    // doesn't hang.
    if (answer)
        answer->click();
    else
        box->reject();
}

void TWindowTest::SetUp()
{
    TestApplication();
    ASSERT_TRUE(FConfigHome.isValid());
    ASSERT_TRUE(FInstallPlaces.isValid());
}

void TQuakeWindowTest::SetUp()
{
    TWindowTest::SetUp();
    ASSERT_TRUE(FQuake.isValid());
    Quake = FQuake.path();
}

TMain& TQuakeWindowTest::OpenWindowOnQuake(const QString& engine)
{
    TMain& w = OpenWindow();
    w.fnQuakeDir->Edit()->setText(Quake);
    if (!engine.isEmpty())
        w.fnEngine->Edit()->setText(engine);
    ClickButton(w.btRefresh);
    return w;
}

QString TQuakeWindowTest::DesktopSize() const
{
    // The whole screen, not the area left by task bars: 1024 by 768 gives "-width 1024 -height
    // 768".
    const QRect r = FWindow->screen()->geometry();
    return QStringLiteral("-width %1 -height %2").arg(r.width()).arg(r.height());
}

void TWindowTest::TearDown()
{
    // Members of derived fixtures, such as FQuake, are destroyed before this class's own, so the
    // window has to go here, while its folders still exist.
    FWindow.reset();
}

TMain& TWindowTest::OpenWindow()
{
    // Places are worked out at each search, so folders a test adds later are found. When a window
    // is already open, the new one is constructed before the old one is destroyed.
    FWindow = std::make_unique<TMain>(SettingsFile(), [this] {
        ++FInstallationSearches;
        return FindQuakeInstallations(InstallPlaces());
    });
    FWindow->ShowCentred();
    QApplication::setActiveWindow(FWindow.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    return *FWindow;
}

TInstallPlaces TWindowTest::InstallPlaces() const
{
    const QString root = QDir::toNativeSeparators(FInstallPlaces.path());
#ifdef Q_OS_WIN
    return TInstallPlaces{
        .ReadRegistry = nullptr, .ProgramData = root + QStringLiteral("\\ProgramData"), .FixedDrives = {root}};
#else
    return TInstallPlaces{.Home = root,
                          .ConfigHome = root + QStringLiteral("/.config"),
                          .DataFolders = {root + QStringLiteral("/usr/share/games/quake")}};
#endif
}

QString TWindowTest::SettingsFile() const
{
    return FConfigHome.path() + QStringLiteral("/Ostryx/ostryx.cfg");
}

void TWindowTest::WriteSettingsFile(const QByteArray& content) const
{
    WriteFileBytes(SettingsFile(), content);
}

QByteArray TWindowTest::ReadSettingsFile() const
{
    // A missing file and an empty one both read as empty.
    QFile file(SettingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QWidget* TWindowTest::Focused() const
{
    // A closed modal box hands the activation back asynchronously; a user's next key goes to the window again.
    if (!QApplication::focusWidget() && FWindow && FWindow->isVisible()) {
        QApplication::setActiveWindow(FWindow.get());
        QApplication::processEvents();
    }
    return QApplication::focusWidget();
}

void TWindowTest::WaitForEngine() const
{
    // A bound for a stand-in engine's run, never reached.
    constexpr int kEngineRunMs = 60000;
    if (FWindow && FWindow->EngineRunning()) {
        // qWaitFor keeps processing events, so the engine's end can reach the window during the
        // wait.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !FWindow->EngineRunning(); }, kEngineRunMs));
    }
}

void TWindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no focused widget the key goes to the window itself.
    QWidget* target = Focused() ? Focused() : FWindow.get();
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
    WaitForEngine();
}

void TWindowTest::Type(const QString& text)
{
    // Every character goes to the widget focused at the start, even if typing moves the focus.
    QTest::keyClicks(Focused(), text);
    QApplication::processEvents();
    WaitForEngine();
}

void TWindowTest::ClickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    WaitForEngine();
}

void TWindowTest::ClickListEntry(TSortedListBox* list, const QString& text)
{
    const int row = LookupText(list->Texts(), text);
    ASSERT_GE(row, 0) << text.toStdString();
    // Scrolling comes first, since the click needs the row inside the viewport and its rectangle
    // shifts with the scroll position.
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
    ASSERT_EQ(list->SelectedText(), text);
}
