#pragma once
// The launcher's window bound to the player's choices (choices/PlayerChoices.h), and the boundaries of the player's
// actions.
//
// Binding: a control that holds a choice hands the player's change to the model; whatever the model changes, by the
// player's change or by its rules, is shown in the controls at once with their signals blocked. So every signal that
// reaches the model comes from the player, and the model alone decides what follows from it.
//
// Actions: every reaction to the player (a change, a click, a control left, a window's request) runs through Act.
// What it throws ends there, in the default error box; when the outermost reaction has ended, the settings file is
// written if a save point asked for it, so one failure to write is one box, after everything the action set off has
// run. One action of the player can reach the window as several events (Alt+R from the arguments field: a leave,
// then a click a moment later), so the binder also watches the application's input for where an action begins (a
// key, a mouse button or wheel, a request to close, while no reaction runs and no box is open), and shows a message
// once within one action.

#include "app/widgets/SortedListBox.h"
#include "choices/PlayerChoices.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TPathOffer;

// The two lists, each row standing for what it names: a game, or a map of the catalogue by its position there.
using TGamesListBox = TChoiceListBox<TGameChoice>;
using TMapsListBox = TChoiceListBox<std::uint32_t>;

// The controls that show the choices.
struct TChoiceControls {
    QLineEdit* QuakeDirectory;
    QLineEdit* Engine;
    TPathOffer* KnownEngines;   // the engines offered beside the engine field
    TGamesListBox* Games;
    TMapsListBox* Maps;
    std::array<QCheckBox*, 4> Boxes;   // in the order of TExpansion
    QComboBox* Mode;
    QCheckBox* Bpp32;
    QCheckBox* Window;
    QComboBox* Skill;
    QLineEdit* Arguments;
    QLineEdit* CommandLine;
};

class TChoiceBinder : public QObject {
public:
    // endProgram runs when the player chose Cancel in the default error box; it does not return.
    TChoiceBinder(QWidget* window, TPlayerChoices& choices, TChoiceControls controls, std::function<void()> endProgram);
    ~TChoiceBinder() override;
    TChoiceBinder(const TChoiceBinder&) = delete;
    TChoiceBinder& operator=(const TChoiceBinder&) = delete;

    // Connects the controls to the model: from here on every change of either reaches the other.
    void Bind();
    // Runs a reaction as a user action, or as part of the one running. Returns false when it threw (and the player
    // chose OK in the box).
    bool Act(const std::function<void()>& reaction);
    bool Acting() const { return FDepth > 0; }
    // Writes the settings now when a save point asked for it, the failure shown as Act shows it: before the engine
    // starts, and before the window goes.
    void WriteSettingsNow();

    // The window's own reactions: to a click, and to the focus leaving the control for another control of the
    // window (Tab, Shift+Tab, a click, an access key; not a switch to another program, a popup or the window
    // closing).
    void OnClick(QAbstractButton* button, std::function<void()> reaction);
    void OnLeave(QWidget* control, std::function<void()> reaction);
    // Moves the focus as code does; the control left reacts as to the player's leaving it.
    void MoveFocus(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(TChoiceParts parts);
    void ShowFailure(const QString& message);
    void BeginAction();
    void WatchForActionBegin(QObject* watched, QEvent* event);

    QWidget* const FWindow;
    TPlayerChoices& FChoices;
    const TChoiceControls FControls;
    const std::function<void()> FEndProgram;
    std::unordered_map<const QObject*, std::function<void()>> FLeaves;
    int FDepth = 0;   // reactions running, nested
    bool FMovingFocus = false;   // MoveFocus runs the leave reaction itself
    bool FFocusMovedByMouse = false;   // Qt moves the focus before it delivers the press that caused it
    QStringList FShownInAction;   // the failures shown since the current action began
};
