/*
 * Passes the player's edits from the controls to the model and writes what the model then holds
 * back into the controls. Bind wires both directions: a control's signal runs a setter through
 * Act, and the model's Changed signal runs Show for the parts it names. Act counts nested
 * reactions in FDepth. An event filter on the whole application finds where an action begins,
 * which empties the list of failures already shown, and runs the reactions registered with
 * OnLeave. No edit reaches the model before Bind is called.
 */
#include "app/ChoiceBinder.h"

#include "app/ErrorGuard.h"
#include "app/widgets/PathOffer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <exception>
#include <utility>

namespace {

void ShowText(QLineEdit* field, const QString& text)
{
    // setText would put the cursor at the end and drop the undo history, so a field that already
    // holds the text, as after the player's own typing, is left alone.
    if (field->text() == text)
        return;
    const QSignalBlocker blocker(field);
    field->setText(text);
}

void ShowChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void ShowSelected(TSortedListBox* list, int row)
{
    if (list->SelectedIndex() == row)
        return;
    const QSignalBlocker blocker(list);
    list->SelectIndex(row);
}

template <class TItem>
void ShowRows(TChoiceListBox<TItem>* list, const TListRows<TItem>& rows)
{
    const QSignalBlocker blocker(list);
    list->SetRows(rows.Texts, rows.Items);
}

}   // namespace

TChoiceBinder::TChoiceBinder(QWidget* window, TPlayerChoices& choices, TChoiceControls controls,
                             std::function<void()> endProgram)
    : FWindow(window), FChoices(choices), FControls(controls), FEndProgram(std::move(endProgram))
{
    // The window's creation begins the first action.
    QCoreApplication::instance()->installEventFilter(this);
}

TChoiceBinder::~TChoiceBinder()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void TChoiceBinder::Bind()
{
    const TChoiceControls& c = FControls;
    connect(&FChoices, &TPlayerChoices::Changed, this, &TChoiceBinder::Show);
    // The player's changes. A text field tells every character typed; the reactions to leaving it are the window's.
    const auto act = [this](auto change) { return [this, change](auto... value) { Act([&] { change(value...); }); }; };
    // The wrapper takes whatever values the signal carries and may hold them by reference, because
    // Act runs the setter before it returns.
    connect(c.QuakeDirectory, &QLineEdit::textChanged, this,
            act([this](const QString& text) { FChoices.SetQuakeDirectory(text); }));
    connect(c.Engine, &QLineEdit::textChanged, this, act([this](const QString& text) { FChoices.SetEngine(text); }));
    connect(c.Games, &TSortedListBox::SelectionChanged, this,
            act([this] { FChoices.ChooseGame(FControls.Games->SelectedIndex()); }));
    connect(c.Maps, &TSortedListBox::SelectionChanged, this,
            act([this] { FChoices.ChooseMap(FControls.Maps->SelectedIndex()); }));
    for (const TExpansion expansion : kExpansions) {
        connect(c.Boxes[std::size_t(expansion)], &QCheckBox::toggled, this,
                act([this, expansion](bool checked) { FChoices.SetBox(expansion, checked); }));
    }
    connect(c.Mode, &QComboBox::editTextChanged, this, act([this](const QString& text) { FChoices.SetMode(text); }));
    connect(c.Bpp32, &QCheckBox::toggled, this, act([this](bool checked) { FChoices.SetBpp32(checked); }));
    connect(c.Window, &QCheckBox::toggled, this, act([this](bool checked) { FChoices.SetWindow(checked); }));
    connect(c.Skill, &QComboBox::currentIndexChanged, this, act([this](int entry) { FChoices.SetSkill(entry); }));
    connect(c.Arguments, &QLineEdit::textChanged, this,
            act([this](const QString& text) { FChoices.SetArguments(text); }));
}

void TChoiceBinder::Show(TChoiceParts parts)
{
    const TChoiceControls& c = FControls;
    if (parts & TChoicePart::QuakeDirectory)
        ShowText(c.QuakeDirectory, FChoices.QuakeDirectory());
    if (parts & TChoicePart::Engine)
        ShowText(c.Engine, FChoices.Engine());
    if (parts & TChoicePart::Boxes) {
        for (const TExpansion expansion : kExpansions) {
            QCheckBox* box = c.Boxes[std::size_t(expansion)];
            const TExpansionBox& shown = FChoices.Box(expansion);
            ShowChecked(box, shown.Checked);
            box->setEnabled(shown.Enabled);
            // Equal values mean a mismatch: true and true is a hidden box that must appear.
            // isVisible would not do, since a box in a window not yet on screen is not visible
            // even when offered.
            if (box->isHidden() == shown.Offered)
                box->setVisible(shown.Offered);
        }
    }
    if (parts & TChoicePart::Options) {
        if (c.Mode->currentText() != FChoices.Mode()) {
            const QSignalBlocker blocker(c.Mode);
            c.Mode->setEditText(FChoices.Mode());
        }
        ShowChecked(c.Bpp32, FChoices.Bpp32());
        ShowChecked(c.Window, FChoices.Window());
        if (c.Skill->currentIndex() != FChoices.Skill()) {
            const QSignalBlocker blocker(c.Skill);
            c.Skill->setCurrentIndex(FChoices.Skill());
        }
        ShowText(c.Arguments, FChoices.Arguments());
    }
    if (parts & TChoicePart::GameRows)
        ShowRows(c.Games, FChoices.Games());
    // The rows go in first because the selected row counts within them, so new rows are followed
    // by the selection even when GameRow itself is not flagged.
    if (parts & (TChoicePart::GameRows | TChoicePart::GameRow))
        ShowSelected(c.Games, FChoices.GameRow());
    if (parts & TChoicePart::MapRows)
        ShowRows(c.Maps, FChoices.Maps());
    if (parts & (TChoicePart::MapRows | TChoicePart::MapRow))
        ShowSelected(c.Maps, FChoices.MapRow());
    if (parts & TChoicePart::Command) {
        const QSignalBlocker blocker(c.CommandLine);
        c.CommandLine->setText(FChoices.Command().Shown);
        c.CommandLine->setCursorPosition(0);   // a long line shows its start, the engine, not its end
    }
    if (parts & TChoicePart::KnownEngines)
        c.KnownEngines->SetPaths(FChoices.KnownEngines());
}

bool TChoiceBinder::Act(const std::function<void()>& reaction)
{
    // Only the outermost reaction writes: by then everything the action set off has run, whatever failed inside.
    const bool outermost = FDepth == 0;
    bool completed = true;
    {
        // A click's reaction runs at depth 1; a leave that its MoveFocus sets off runs at depth 2
        // and writes nothing, and the click's Act writes once the count is back at 0. The rollback
        // restores the count however the reaction ends.
        const QScopedValueRollback running(FDepth, FDepth + 1);
        try {
            reaction();
        } catch (const std::exception& error) {
            completed = false;
            // The box opens with the depth still raised, so the keys that answer it do not begin a
            // new action. A nested failure stops here, and after OK the outer reaction goes on.
            ShowFailure(QString::fromUtf8(error.what()));
        }
    }
    if (outermost)
        WriteSettingsNow();
    return completed;
}

void TChoiceBinder::WriteSettingsNow()
{
    if (!FChoices.WriteRequested())
        return;
    // Act calls this with the count already lowered. Raising it again makes a reaction that runs
    // while the error box is open a nested one, which starts no second write.
    const QScopedValueRollback running(FDepth, FDepth + 1);
    try {
        FChoices.WriteSettings();
    } catch (const std::exception& error) {
        ShowFailure(QString::fromUtf8(error.what()));
    }
}

void TChoiceBinder::ShowFailure(const QString& message)
{
    // An action that passes several save points reports a settings file that cannot be written once.
    if (FShownInAction.contains(message))
        return;
    // Noted before the box opens, because the box runs its own event loop and the same failure
    // could come up again during it.
    FShownInAction << message;
    if (ShowDefaultErrorBox(FWindow, message))
        FEndProgram();
}

void TChoiceBinder::OnClick(QAbstractButton* button, std::function<void()> reaction)
{
    connect(button, &QAbstractButton::clicked, this, [this, reaction = std::move(reaction)] { Act(reaction); });
}

void TChoiceBinder::OnLeave(QWidget* control, std::function<void()> reaction)
{
    FLeaves[control] = std::move(reaction);
}

void TChoiceBinder::MoveFocus(QWidget* target)
{
    // Read before the move changes it. The window remembers its focus widget even while inactive,
    // when no FocusOut would arrive, so the reaction is run from here and FMovingFocus keeps the
    // filter from running it twice.
    QWidget* left = FWindow->focusWidget();
    {
        const QScopedValueRollback moving(FMovingFocus, true);
        target->setFocus(Qt::OtherFocusReason);
    }
    if (left == target)
        return;
    if (const auto leave = FLeaves.find(left); leave != FLeaves.end())
        Act(leave->second);
}

void TChoiceBinder::BeginAction()
{
    // Answering a box belongs to the action that opened it, and so does a close that Exit asks for.
    if (!Acting() && !QApplication::activeModalWidget())
        FShownInAction.clear();
}

void TChoiceBinder::WatchForActionBegin(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:   // sent before the key press, and before a shortcut acts
    case QEvent::KeyPress:
        // Drops a mark left by a focus change whose press never came, which would make the next
        // press look like part of an old action.
        FFocusMovedByMouse = false;
        BeginAction();
        break;
    case QEvent::FocusOut:
        // The action begins here, before the reaction to leaving the control that loses the focus.
        if (watched->isWidgetType() && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            FFocusMovedByMouse = true;
            BeginAction();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Clicking a button from a field: FocusOut sets the mark and clears the list, the leave
        // reaction may show a failure, then the press takes the mark back without clearing, so the
        // click does not show that message again. The next press finds no mark and begins a new
        // action.
        if (!std::exchange(FFocusMovedByMouse, false))
            BeginAction();
        break;
    case QEvent::Close:
        BeginAction();
        break;
    default:
        break;
    }
}

bool TChoiceBinder::eventFilter(QObject* watched, QEvent* event)
{
    WatchForActionBegin(watched, event);
    if (event->type() == QEvent::FocusOut && !FMovingFocus) {
        const auto leave = FLeaves.find(watched);
        if (leave != FLeaves.end()) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                Act(leave->second);
                break;
            default:
                break;
            }
        }
    }
    // The base class returns false, so the event still goes on to its receiver, which handles it
    // after the leave reaction has run.
    return QObject::eventFilter(watched, event);
}
