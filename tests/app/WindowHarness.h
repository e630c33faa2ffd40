#pragma once
// Shared setup for tests that drive the real window on the offscreen platform: an application object, a
// private settings file per test (the user's own is never read or written), and answering the modal boxes the
// window opens.

#include "app/MainUnit.h"
#include "installations/InstallFinder.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

class QAbstractButton;
class QMessageBox;
class TSortedListBox;

QApplication& TestApplication();

// What a modal box showed, as answered by TModalAnswerer.
struct TShownBox {
    QString Caption;
    QString Text;
    QString Detail;   // the informative text below it
    QString DetailedText;   // behind the box's "Show Details..." button
    QStringList Buttons;
    int Icon = 0;
    // Every text of the box is shown as plain text: no label takes it for rich text.
    bool PlainText = false;
};

// Answers every modal box that opens while it lives, pressing the button with the given text ("OK", "Cancel").
class TModalAnswerer {
public:
    explicit TModalAnswerer(QString button = QStringLiteral("OK"));
    ~TModalAnswerer();
    const QList<TShownBox>& Shown() const { return FShown; }
    QStringList Texts() const;

private:
    void Poll();
    QString FButton;
    QList<TShownBox> FShown;
    class QTimer* FTimer;
};

class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window with whatever settings file the test prepared, shows it and waits until it is active.
    TMain& OpenWindow();
    QString SettingsFile() const;
    void WriteSettingsFile(const QByteArray& content) const;
    QByteArray ReadSettingsFile() const;

    // Until an engine the window started has ended and its end is answered, as a player waits before the next key
    // (the window takes none meanwhile); the keyboard and mouse helpers below wait so after what they do.
    void WaitForEngine() const;
    // Keyboard helpers acting on whatever has the focus, as a user's keyboard does.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    void ClickButton(QAbstractButton* button);
    // Clicks the list's first entry that equals text ignoring A to Z case, as a user picks a game or map.
    static void ClickListEntry(TSortedListBox* list, const QString& text);
    QWidget* Focused() const;

    // The places the window searches for Quake installations: folders under FInstallPlaces alone (on Windows
    // its fixed drive, without registry), so no test meets this machine's own installations.
    TInstallPlaces InstallPlaces() const;

    QTemporaryDir FConfigHome;
    QTemporaryDir FInstallPlaces;
    int FInstallationSearches = 0;   // how often the window searched
    std::unique_ptr<TMain> FWindow;
};

// A window test with a temporary Quake folder of its own.
class TQuakeWindowTest : public TWindowTest {
protected:
    void SetUp() override;
    // The window with the Quake folder in its field and scanned by Refresh, and the engine, when one is given, in its
    // field.
    TMain& OpenWindowOnQuake(const QString& engine = QString());
    // The " -width W -height H" piece for the monitor that shows the window, without its leading blank.
    QString DesktopSize() const;

    QTemporaryDir FQuake;
    QString Quake;
};
