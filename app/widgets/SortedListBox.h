#pragma once
// A single-selection list of rows given in list order; a row may carry a title beside its text (see
// TListBoxModel). TChoiceListBox adds what each row stands for.
// Changing it from code emits nothing; the window runs the handlers itself. The user's selections arrive
// through SelectionChanged, which the view emits (so blocking the view's signals blocks it too).

#include <QListView>
#include <QStringList>

#include <cstddef>
#include <utility>
#include <vector>

class TListBoxModel;

class TSortedListBox : public QListView {
    Q_OBJECT
public:
    explicit TSortedListBox(QWidget* parent = nullptr);

    // Gives the row at index a title; an index beyond the rows is passed over.
    void SetTitle(int index, const QString& title);

    const QStringList& Texts() const { return FTexts; }
    int count() const { return int(FTexts.size()); }
    // The selected row (not Qt's current index, which moves on focus alone); -1 when none.
    int SelectedIndex() const;
    QString SelectedText() const;
    void SelectIndex(int index);
    QRect RowRect(int index) const;

signals:
    void SelectionChanged();

protected:
    // Replaces every row; the selection is gone afterwards.
    void SetTexts(QStringList textsInListOrder);
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    TListBoxModel* FModel;
    QStringList FTexts;
};

// A list whose rows each stand for an item.
template <class TItem>
class TChoiceListBox : public TSortedListBox {
public:
    using TSortedListBox::TSortedListBox;

    // Replaces every row: texts[i] is shown for items[i], both in list order. The selection is gone afterwards.
    void SetRows(QStringList texts, std::vector<TItem> items)
    {
        FItems = std::move(items);
        SetTexts(std::move(texts));
    }
    // What the selected row stands for; nullptr when no row is selected.
    const TItem* SelectedItem() const
    {
        const int row = SelectedIndex();
        return row < 0 ? nullptr : &FItems[std::size_t(row)];
    }
    // The first row whose item the predicate accepts; -1 when none.
    template <class TPredicate>
    int FindRow(TPredicate accepts) const
    {
        for (std::size_t row = 0; row < FItems.size(); ++row) {
            if (accepts(FItems[row]))
                return int(row);
        }
        return -1;
    }

private:
    std::vector<TItem> FItems;
};
