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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Folder kind: the user confirmed a folder; the receiver may change the path. The field then takes the path
    // unless it is empty.
    void FolderAccepted(QString& path);
    // File kind: the user confirmed a file; the receiver puts it into the field.
    void FileChosen(const QString& path);

private:
    void Browse();
    void BrowseFolder();
    void BrowseFile();

    TKind FKind;
    QLineEdit* FEdit;
    QToolButton* FBrowse;
};
