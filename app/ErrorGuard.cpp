#include "app/ErrorGuard.h"

#include "app/widgets/PlainText.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QStringList>

#include <cstdlib>
#include <exception>

namespace {

// The messages shown since the current user action began.
QStringList ShownInThisAction;
int RunningHandlers = 0;

}   // namespace

QString DefaultErrorBoxText(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\n") +
           QApplication::translate("ErrorGuard",
                                   "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

void ShowDefaultErrorBox(QWidget* parent, const QString& message)
{
    if (ShownInThisAction.contains(message))
        return;
    ShownInThisAction << message;
    TPlainMessageBox box(QMessageBox::Critical, QStringLiteral("Ostryx"), DefaultErrorBoxText(message),
                         QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("DefaultErrorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the box's close button dismiss it like OK: only a deliberate Cancel ends the program.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Cancel))
        std::_Exit(0);
}

bool Guarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        const QScopedValueRollback running(RunningHandlers, RunningHandlers + 1);
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(parent, QString::fromUtf8(error.what()));
    }
    return false;
}

void BeginUserAction()
{
    ShownInThisAction.clear();
}

bool HandlerRunning()
{
    return RunningHandlers > 0;
}
