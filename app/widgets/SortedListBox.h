#pragma once
// A single-selection list that always shows its texts in the launcher's list order; a row may carry a title
// beside its text (see TListBoxModel).
// Changing it from code emits nothing; the window runs the handlers itself. The user's selections arrive
// through SelectionChanged, which the view emits (so blocking the view's signals blocks it too).

#include <QListView>
#include <QStringList>

class TListBoxModel;

class TSortedListBox : public QListView {
    Q_OBJECT
public:
    explicit TSortedListBox(QWidget* parent = nullptr);

    // Replaces the whole content with texts in list order; the selection is gone afterwards.
    void SetTexts(QStringList texts);
    void ClearTexts();
    // Gives the row at index a title; an index beyond the rows is passed over.
    void SetTitle(int index, const QString& title);

    const QStringList& Texts() const { return FTexts; }
    int count() const { return int(FTexts.size()); }
    // First entry, in list order, equal to text when A to Z are compared without case; -1 when none.
    int Lookup(QStringView text) const;
    // The selected entry (not Qt's current index, which moves on focus alone); -1 when none.
    int SelectedIndex() const;
    QString SelectedText() const;
    void SelectIndex(int index);
    QRect RowRect(int index) const;

signals:
    void SelectionChanged();

private:
    TListBoxModel* FModel;
    QStringList FTexts;
};
