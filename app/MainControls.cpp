// Changes that code makes to controls. A change by code runs the control's change handler nested, exactly as a
// change by the user does, but as a plain call: Qt cannot carry an exception through a signal, and an error must
// end the whole outer handler.

#include "app/MainUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

void TMain::SetChecked(QCheckBox* box, bool checked)
{
    ChangeWithoutSignals(box, box->isChecked() != checked, [&] { box->setChecked(checked); });
}

void TMain::SetFieldText(QLineEdit* field, const QString& text)
{
    ChangeWithoutSignals(field, field->text() != text, [&] { field->setText(text); });
}

void TMain::SelectListIndex(TSortedListBox* list, int index)
{
    ChangeWithoutSignals(list, list->SelectedIndex() != index, [&] { list->SelectIndex(index); });
}

void TMain::ChangeWithoutSignals(QObject* control, bool differs, const std::function<void()>& change)
{
    if (!differs)
        return;
    {
        const QSignalBlocker blocker(control);
        change();
    }
    RunChangeHandler(control);
}

// Filling a list sends no notification, like clearing it; the selection is gone afterwards.
template <class TItem>
void TMain::SetListRows(TChoiceListBox<TItem>* list, TListRows<TItem> rows)
{
    const QSignalBlocker blocker(list);
    list->SetRows(std::move(rows.Texts), std::move(rows.Items));
}
template void TMain::SetListRows(TGamesListBox*, TGameRows);
template void TMain::SetListRows(TMapsListBox*, TMapRows);

void TMain::MoveFocus(QWidget* target)
{
    QWidget* left = focusWidget();
    {
        const QScopedValueRollback moving(FMovingFocus, true);
        target->setFocus(Qt::OtherFocusReason);
    }
    if (left != target)
        RunLeaveHandler(left);
}
