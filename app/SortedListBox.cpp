/*
 * Keeps a sorted copy of the texts beside the rows on show, in the same order, so that a row
 * number is also an index into FTexts and a lookup needs no access to the rows.
 */
#include "app/SortedListBox.h"

#include "discovery/ListContents.h"
#include "discovery/ListOrder.h"

TSortedListBox::TSortedListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the height of one line of text; lets Qt lay out 100,000 rows without measuring each.
    setUniformItemSizes(true);
}

void TSortedListBox::SetTexts(QStringList texts)
{
    SortListTexts(texts);
    clear();
    FTexts = std::move(texts);
    addItems(FTexts);
}

void TSortedListBox::ClearTexts()
{
    clear();
    FTexts.clear();
}

int TSortedListBox::Lookup(QStringView text) const
{
    return LookupText(FTexts, text);
}

int TSortedListBox::SelectedIndex() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

QString TSortedListBox::SelectedText() const
{
    const int index = SelectedIndex();
    // FTexts.at needs a valid index, so a missing selection is turned into an empty string first.
    return index < 0 ? QString() : FTexts.at(index);
}

void TSortedListBox::SelectIndex(int index)
{
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}
