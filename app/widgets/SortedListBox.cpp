#include "app/widgets/SortedListBox.h"

#include "app/widgets/ListBoxModel.h"
#include "discovery/ListContents.h"
#include "discovery/ListOrder.h"

TSortedListBox::TSortedListBox(QWidget* parent) : QListView(parent), FModel(new TListBoxModel(this))
{
    setModel(FModel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the height of one line of text; lets Qt lay out 100,000 rows without measuring each.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSortedListBox::SelectionChanged);
}

void TSortedListBox::SetTexts(QStringList texts)
{
    SortListTexts(texts);
    FTexts = std::move(texts);
    FModel->SetTexts(FTexts);
}

void TSortedListBox::ClearTexts()
{
    FTexts.clear();
    FModel->SetTexts(FTexts);
}

void TSortedListBox::SetTitle(int index, const QString& title)
{
    FModel->SetTitle(index, title);
}

int TSortedListBox::Lookup(QStringView text) const
{
    return LookupText(FTexts, text);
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
