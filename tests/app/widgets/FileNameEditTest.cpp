// The path fields: F4 browses as the button does, so the keyboard reaches what the mouse reaches.

#include "WidgetTest.h"

#include "app/widgets/FileNameEdit.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using FileNameEdit = TWidgetTest;

// Presses F4 in the field and returns the file mode of the dialog that opened, which it cancels; none when no dialog
// opened.
std::optional<QFileDialog::FileMode> DialogOpenedByF4(TFileNameEdit& field)
{
    std::optional<QFileDialog::FileMode> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->fileMode();
            dialog->reject();
        }
    });
    poll.start(10);
    QTimer::singleShot(5000, [] {   // a dialog that never showed must not hang the test
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::keyClick(field.Edit(), Qt::Key_F4);
    return opened;
}

TEST_F(FileNameEdit, F4InTheFieldBrowsesAndCancellingChangesNothing)
{
    for (const auto kind : {TFileNameEdit::TKind::Folder, TFileNameEdit::TKind::File}) {
        TFileNameEdit field(kind);
        field.Edit()->setText("typed");
        field.show();
        QSignalSpy folders(&field, &TFileNameEdit::FolderAccepted);
        QSignalSpy files(&field, &TFileNameEdit::FileChosen);
        const std::optional<QFileDialog::FileMode> mode = DialogOpenedByF4(field);
        ASSERT_TRUE(mode.has_value());
        EXPECT_EQ(*mode, kind == TFileNameEdit::TKind::Folder ? QFileDialog::Directory : QFileDialog::AnyFile);
        EXPECT_EQ(field.Edit()->text(), "typed");
        EXPECT_EQ(folders.size() + files.size(), 0);
        // The button keeps out of the tab order: the key is the keyboard's way to it.
        EXPECT_EQ(field.BrowseButton()->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(field.BrowseButton()->accessibleName().isEmpty() && field.BrowseButton()->toolTip().isEmpty());
    }
}

}   // namespace
