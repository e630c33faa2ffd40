/*
 * Turns an error's message into a modal box where the player goes on or ends the program, and
 * returns the answer to the caller, which does the ending.
 */
#include "app/ErrorGuard.h"

#include "app/widgets/PlainText.h"

#include <QApplication>

QString DefaultErrorBoxText(const QString& message)
{
    QString text = message;
    // "Disk full" becomes "Disk full.", a message that already ends in a full stop keeps just that
    // one, and an empty message gets none.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\n") +
           QApplication::translate("ErrorGuard",
                                   "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

bool ShowDefaultErrorBox(QWidget* parent, const QString& message)
{
    TPlainMessageBox box(QMessageBox::Critical, QStringLiteral("Ostryx"), DefaultErrorBoxText(message),
                         QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("DefaultErrorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the box's close button dismiss it like OK: only a deliberate Cancel ends the program.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Cancel);
}
