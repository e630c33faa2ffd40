#pragma once
// A single-selection list that always shows its texts in the launcher's list order.
// Changing it from code emits nothing; the window runs the handlers itself. The user's selections arrive
// through SelectionChanged, which the view emits (so blocking the view's signals blocks it too).

#include <QListView>
#include <QStringList>

class QStringListModel;

class TSortedListBox : public QListView {
    Q_OBJECT
public:
    explicit TSortedListBox(QWidget* parent = nullptr);

    // Replaces the whole content with texts in list order; the selection is gone afterwards.
    void SetTexts(QStringList texts);
    void ClearTexts();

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
    QStringListModel* FModel;
    QStringList FTexts;
};
