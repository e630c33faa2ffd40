#pragma once
// The one place where errors that escape a handler end: the default error box.

#include <QString>

#include <exception>

class QWidget;

// The box's text: the message with a closing full stop, then what OK and Cancel do.
QString DefaultErrorBoxText(const QString& message);

// Shows the default error box. Cancel (or closing the box) ends the process at once with exit code 0,
// without running any destructor, so nothing is saved on the way out.
void ShowDefaultErrorBox(QWidget* parent, const QString& message);

// Runs a handler at the boundary to Qt's event loop. Returns false when it failed and the user chose OK.
template <class THandler>
bool Guarded(QWidget* parent, THandler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(parent, QString::fromUtf8(error.what()));
    }
    return false;
}
