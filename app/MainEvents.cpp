// Which handler each control's events run, kept in one table, and the three readers of it: the wiring of the
// signals by which the user changes or clicks a control, the changes made by code, and the filter that sees the
// focus leave a control. Every handler that the user or the window system sets off runs as an action (RunAction):
// the handlers it sets off in turn only ask for the settings to be saved, and the action writes them once at its end.

#include "app/ErrorGuard.h"
#include "app/MainUnit.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/PathOffer.h"
#include "app/widgets/SortedListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

void TMain::ConnectUserEvents()
{
    // A control the user acts on is one row: what changing (or clicking) it runs, and what leaving it runs.
    FControlEvents = {
        {fnQuakeDir->Edit(), nullptr, &TMain::fnQuakeDirExit},
        {fnEngine->Edit(), &TMain::fnEngineChange, &TMain::fnEngineExit},
        {lbGames, &TMain::lbGamesSelectionChange, nullptr},
        {lbMaps, &TMain::lbMapsSelectionChange, nullptr},
        {cbHipnotic, &TMain::cbHipnoticChange, nullptr},
        {cbRogue, &TMain::cbRogueChange, nullptr},
        {cbQuoth, &TMain::cbQuothChange, nullptr},
        {cbNehahra, &TMain::cbNehahraChange, nullptr},
        {cmbMode, &TMain::cbModeChange, &TMain::cbModeExit},
        {cbBpp, &TMain::cbBppChange, nullptr},
        {cbWindow, &TMain::cbWindowChange, nullptr},
        {cmbSkill, &TMain::cbSkillChange, nullptr},
        {edArgs, &TMain::edArgsChange, &TMain::edArgsExit},
        {btRefresh, &TMain::btRefreshClick, nullptr},
        {btRun, &TMain::btRunClick, nullptr},
        {btQuakeInjector, &TMain::btQuakeInjectorClick, nullptr},
        {btCatalogue, &TMain::btCatalogueClick, nullptr},
        {btSessions, &TMain::btSessionsClick, nullptr},
        {btExit, &TMain::btExitClick, nullptr},
    };
    for (const TControlEvents& row : FControlEvents) {
        if (row.Change)
            ConnectUserChange(row.Control, row.Change);
        if (row.Leave)
            row.Control->installEventFilter(this);
    }

    // The browse buttons hand over the path the user chose.
    connect(fnQuakeDir, &TFileNameEdit::FolderAccepted, this,
            [this](QString& path) { RunAction([&] { fnQuakeDirAcceptDirectory(path); }); });
    connect(fnEngine, &TFileNameEdit::FileChosen, this,
            [this](const QString& path) { RunAction([&] { SetFieldText(fnEngine->Edit(), path); }); });
    connect(fnEngine, &TFileNameEdit::ListRequested, FEngineOffer, &TPathOffer::DropDown);
    // Only the player's choice of a game brings back what it last ran with: the lists' own selections at start and
    // after a scan leave the fields as they were stored or typed.
    connect(lbGames, &TSortedListBox::SelectionChanged, this, [this] { RunAction([this] { RecallGameChoices(); }); });
}

bool TMain::RunAction(const std::function<void()>& handler)
{
    // Only the outermost handler writes: by then everything the action set off has run, whatever failed inside.
    const bool outermost = !HandlerRunning();
    const bool completed = Guarded(this, handler);
    if (outermost && FSaveRequested)
        WriteSettingsNow();
    return completed;
}

void TMain::ConnectUserChange(QWidget* control, THandler change)
{
    // Code changes controls without signals (MainControls.cpp), so every signal here comes from the user and
    // its handler runs as an action.
    const auto guarded = [this, change] { RunAction([&] { (this->*change)(); }); };
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        connect(button, &QPushButton::clicked, this, guarded);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        connect(box, &QCheckBox::toggled, this, guarded);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        connect(field, &QLineEdit::textChanged, this, guarded);
    } else if (auto* list = qobject_cast<TSortedListBox*>(control)) {
        connect(list, &TSortedListBox::SelectionChanged, this, guarded);
    } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
        // An editable box changes with every character typed, a fixed one with the entry chosen.
        if (choice->isEditable())
            connect(choice, &QComboBox::editTextChanged, this, guarded);
        else
            connect(choice, &QComboBox::currentIndexChanged, this, guarded);
    } else {
        qFatal("No user signal is known for a change of the control %s", qPrintable(control->objectName()));
    }
}

TMain::THandler TMain::HandlerOf(const QObject* control, THandler TControlEvents::*event) const
{
    const auto row = std::ranges::find_if(
        FControlEvents, [control](const TControlEvents& events) { return events.Control == control; });
    return row == FControlEvents.end() ? nullptr : (*row).*event;
}

void TMain::RunChangeHandler(const QObject* control)
{
    if (const THandler change = HandlerOf(control, &TControlEvents::Change))
        (this->*change)();
}

void TMain::RunLeaveHandler(const QObject* control)
{
    if (const THandler leave = HandlerOf(control, &TControlEvents::Leave))
        (this->*leave)();
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !FMovingFocus && HandlerOf(watched, &TControlEvents::Leave)) {
        // Leaving means the focus went to another control of this window; switching applications, popups and
        // closing the window are not leaving.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            RunAction([&] { RunLeaveHandler(watched); });
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
