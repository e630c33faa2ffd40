#include "app/widgets/SortedListBox.h"

#include "app/widgets/ListBoxModel.h"

#include <QKeyEvent>

TSortedListBox::TSortedListBox(QWidget* parent) : QListView(parent), FModel(new TListBoxModel(this))
{
    setModel(FModel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the height of one line of text; lets Qt lay out 100,000 rows without measuring each.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSortedListBox::SelectionChanged);
}

void TSortedListBox::SetTexts(QStringList textsInListOrder)
{
    FTexts = std::move(textsInListOrder);
    FModel->SetTexts(FTexts);
}

void TSortedListBox::SetTitle(int index, const QString& title)
{
    FModel->SetTitle(index, title);
}

int TSortedListBox::SelectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString TSortedListBox::SelectedText() const
{
    const int index = SelectedIndex();
    return index < 0 ? QString() : FTexts.at(index);
}

void TSortedListBox::SelectIndex(int index)
{
    selectionModel()->setCurrentIndex(FModel->index(index), QItemSelectionModel::ClearAndSelect);
}

QRect TSortedListBox::RowRect(int index) const
{
    return visualRect(FModel->index(index));
}

void TSortedListBox::keyPressEvent(QKeyEvent* event)
{
    // Qt makes the first row current when the list takes the focus, without selecting it; a key that then moves to
    // the row already current (Home on the first, Page Up near the top) would select nothing, unlike in any list box.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() == Qt::NoModifier && currentIndex().isValid() && currentIndex() == before &&
            SelectedIndex() < 0)
            SelectIndex(currentIndex().row());
        break;
    default:
        break;
    }
}

QItemSelectionModel::SelectionFlags TSortedListBox::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const
{
    // A list box keeps its choice: a click below the rows or a Ctrl+click on the chosen one leaves it chosen, as a
    // list of choices does, where Qt's view would choose nothing.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}
