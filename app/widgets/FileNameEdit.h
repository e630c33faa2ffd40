#pragma once
// A one-line text field with a browse button at its right, for a folder or for a file.
// The browse button never takes the keyboard focus, so browsing never counts as leaving the field; F4 in the field
// browses as the button does, so the keyboard reaches it without a place in the tab order.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    enum class TKind { Folder, File };
    TFileNameEdit(TKind kind, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* BrowseButton() const { return FBrowse; }
    QString text() const;   // the field's text, as Edit()->text()
    // Adds a button before the browse one that asks for a list of choices, as Alt+Down in the field does
    // (ListRequested); like the browse button it never takes the focus.
    QToolButton* AddListButton(const QString& accessibleName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Folder kind: the user confirmed a folder; the receiver may change the path. The field then takes the path
    // unless it is empty.
    void FolderAccepted(QString& path);
    // File kind: the user confirmed a file; the receiver puts it into the field.
    void FileChosen(const QString& path);
    // The list button was clicked, or Alt+Down pressed in the field while it has one.
    void ListRequested();

private:
    void Browse();
    void BrowseFolder();
    void BrowseFile();

    TKind FKind;
    QLineEdit* FEdit;
    QToolButton* FBrowse;
    QToolButton* FList = nullptr;
};
