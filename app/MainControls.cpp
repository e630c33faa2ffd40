// Changes that code makes to controls, and the two kinds of events (change, leave) mapped onto their handlers.
// A change by code runs the control's handler nested, exactly as a change by the user does, but as a plain
// call: Qt cannot carry an exception through a signal, and an error must end the whole outer handler.

#include "app/ErrorGuard.h"
#include "app/FileNameEdit.h"
#include "app/MainUnit.h"
#include "app/SortedListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

void TMain::SetChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    RunChangeHandler(box);
}

void TMain::SetFieldText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    {
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
    RunChangeHandler(field);
}

void TMain::SelectListIndex(TSortedListBox* list, int index)
{
    if (list->SelectedIndex() == index)
        return;
    {
        const QSignalBlocker blocker(list);
        list->SelectIndex(index);
    }
    RunChangeHandler(list);
}

void TMain::ClearList(TSortedListBox* list)
{
    const QSignalBlocker blocker(list);
    list->ClearTexts();
}

void TMain::RunChangeHandler(QObject* control)
{
    if (control == fnEngine->Edit())
        fnEngineChange();
    else if (control == lbGames)
        lbGamesSelectionChange();
    else if (control == lbMaps)
        lbMapsSelectionChange();
    else if (control == cbHipnotic)
        cbHipnoticChange();
    else if (control == cbRogue)
        cbRogueChange();
    else if (control == cbBpp)
        cbBppChange();
    else if (control == cbWindow)
        cbWindowChange();
    else if (control == edArgs)
        edArgsChange();
}

QObject* TMain::LeaveControlOf(QWidget* focusWidget) const
{
    if (focusWidget == fnQuakeDir->Edit() || focusWidget == cmbMode || focusWidget == edArgs)
        return focusWidget;
    return nullptr;
}

void TMain::RunLeaveHandler(QObject* control)
{
    if (control == fnQuakeDir->Edit())
        fnQuakeDirExit();
    else if (control == cmbMode)
        cmbModeExit();
    else if (control == edArgs)
        edArgsExit();
}

void TMain::MoveFocus(QWidget* target)
{
    QObject* left = LeaveControlOf(focusWidget());
    {
        const QScopedValueRollback moving(FMovingFocus, true);
        target->setFocus(Qt::OtherFocusReason);
    }
    if (left && left != target)
        RunLeaveHandler(left);
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !FMovingFocus && LeaveControlOf(qobject_cast<QWidget*>(watched))) {
        // Leaving means the focus went to another control of this window; switching applications, popups and
        // closing the window are not leaving.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            Guarded(this, [&] { RunLeaveHandler(watched); });
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
