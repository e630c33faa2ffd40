#pragma once
// A single-selection list that always shows its texts in the launcher's list order.
// Changing it from code never emits a signal here; the window runs the handlers itself.

#include <QListWidget>
#include <QStringList>

class TSortedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TSortedListBox(QWidget* parent = nullptr);

    // Replaces the whole content with texts in list order; the selection is gone afterwards.
    void SetTexts(QStringList texts);
    void ClearTexts();

    const QStringList& Texts() const { return FTexts; }
    // First entry, in list order, equal to text when A to Z are compared without case; -1 when none.
    int Lookup(QStringView text) const;
    // The selected entry (not Qt's current index, which moves on focus alone); -1 when none.
    int SelectedIndex() const;
    QString SelectedText() const;
    void SelectIndex(int index);

private:
    QStringList FTexts;
};
