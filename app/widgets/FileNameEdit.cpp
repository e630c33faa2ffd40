/*
 * Joins a text field, a browse button and an optional list button in one row. A click on the
 * browse button and F4 both lead to Browse, which opens the dialog for the field's kind. A
 * confirmed folder is written into the field here, while a confirmed file is only reported by
 * signal.
 */
#include "app/widgets/FileNameEdit.h"

#include "filesystem/FileSystem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TFileNameEdit::TFileNameEdit(TKind kind, QWidget* parent)
    : QWidget(parent), FKind(kind), FEdit(new QLineEdit(this)), FBrowse(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(FEdit, 1);
    layout->addWidget(FBrowse);

    FBrowse->setText(QStringLiteral("…"));
    FBrowse->setToolTip(tr("Browse (F4)"));
    FBrowse->setFocusPolicy(Qt::NoFocus);
    // Key presses go to the inner field, so F4 and Alt+Down have to be caught there.
    FEdit->installEventFilter(this);
    FBrowse->setFixedWidth(FBrowse->sizeHint().height());
    // Giving the focus to the whole widget puts it into the text field.
    setFocusProxy(FEdit);
    connect(FBrowse, &QToolButton::clicked, this, &TFileNameEdit::Browse);
}

bool TFileNameEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare F4 browses; Alt+F4 passes on.
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) {
            Browse();
            return true;
        }
        if (FList && key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) {
            emit ListRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QToolButton* TFileNameEdit::AddListButton(const QString& accessibleName)
{
    FList = new QToolButton(this);
    FList->setArrowType(Qt::DownArrow);
    FList->setAccessibleName(accessibleName);
    FList->setToolTip(tr("%1 (Alt+Down)").arg(accessibleName));
    FList->setFocusPolicy(Qt::NoFocus);
    // setFixedWidth in the constructor also set the minimum width, so both buttons come out
    // equally wide.
    FList->setFixedWidth(FBrowse->minimumWidth());
    // Place 1 lies between the field at 0 and the browse button, which moves to 2.
    static_cast<QHBoxLayout*>(layout())->insertWidget(1, FList);
    connect(FList, &QToolButton::clicked, this, &TFileNameEdit::ListRequested);
    return FList;
}

QString TFileNameEdit::text() const
{
    return FEdit->text();
}

void TFileNameEdit::Browse()
{
    if (FKind == TKind::Folder)
        BrowseFolder();
    else
        BrowseFile();
}

void TFileNameEdit::BrowseFolder()
{
    // Starts in the typed folder when it exists, else proposes the typed text as the choice.
    const QString text = FEdit->text();
    QFileDialog dialog(window());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (FolderExists(text))
        dialog.setDirectory(text);
    else
        dialog.selectFile(text);
    // The second test keeps first() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // The receiver works on this local path by reference, so it must be connected directly: its
    // change has to be made before the field is set below.
    emit FolderAccepted(path);
    if (!path.isEmpty())
        FEdit->setText(path);
}

void TFileNameEdit::BrowseFile()
{
    const QString text = FEdit->text();
    const QFileInfo info(text);
    QFileDialog dialog(window());
    // AnyFile also accepts a name that no file has yet, so a receiver of FileChosen cannot count
    // on the file existing.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters{tr("EXE files (*.exe)"), tr("All files (*)")};
    dialog.setNameFilters(filters);
#ifdef Q_OS_WIN
    dialog.selectNameFilter(filters.first());
#else
    // Engines on this platform carry no .exe ending; showing only .exe files would hide every one of them.
    dialog.selectNameFilter(filters.last());
#endif
    // For "/games/quake/engine" the dialog opens in "/games/quake" with that file chosen.
    // Otherwise it opens in the current folder and keeps just the file name.
    if (!text.isEmpty() && FolderExists(info.path())) {
        dialog.setDirectory(info.path());
        dialog.selectFile(text);
    } else {
        dialog.setDirectory(QDir::currentPath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    emit FileChosen(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}
