#pragma once
// The player's choices without a window: a Quake folder and a settings file of the test's own, and the model as the
// window makes it. Each step of a test is one action of the player, ended as the window ends one: the settings file
// is written when a save point asked for it.

#include "choices/PlayerChoices.h"
#include "tests/support/StandardQuake.h"
#include "tests/support/TestFiles.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// The size "(desktop)" stands for in every test of the choices.
inline constexpr QSize kDesktop{1920, 1080};

class TChoicesTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A model on the settings file, as the window's start makes it: opened, loaded and started, the action ended.
    TPlayerChoices& Start();
    TPlayerChoices& Choices() { return *FChoices; }
    // Runs the step as an action and ends it. A file that cannot be written ends it all the same; the writes asked
    // for and the failures are counted.
    void Act(const std::function<void(TPlayerChoices&)>& step);
    // The player's choice of a row by its text, as a click chooses it.
    void ChooseGame(const QString& text);
    void ChooseMap(const QString& text);
    // Run as the window's does it: the check before a start, and when nothing stops it the run remembered and the
    // engine made one the player has run. False when the check stopped it.
    bool Run();
    // The chosen rows' texts.
    QString ChosenGame() const;
    QString ChosenMap() const;

    QString SettingsFile() const { return FDir.filePath(QStringLiteral("config/ostryx.cfg")); }
    void WriteSettingsFile(const QByteArray& bytes) const { WriteFileBytes(SettingsFile(), bytes); }
    QByteArray ReadSettingsFile() const;

    QTemporaryDir FDir;
    const QString Quake = FDir.filePath(QStringLiteral("quake"));
    const QString Engine = FDir.filePath(QStringLiteral("quake/myquake"));
    int FWrites = 0;
    int FWriteFailures = 0;
    std::unique_ptr<TPlayerChoices> FChoices;
};
