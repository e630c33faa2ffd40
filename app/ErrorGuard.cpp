#include "app/ErrorGuard.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

QString DefaultErrorBoxText(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
}

void ShowDefaultErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ostryx"), DefaultErrorBoxText(message),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("DefaultErrorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        std::_Exit(0);
}
