#pragma once
// The one place where errors that escape a handler end: the default error box.

#include <QString>

#include <functional>

class QWidget;

// The box's text: the message with a closing full stop, then what OK and Cancel do.
QString DefaultErrorBoxText(const QString& message);

// Shows the default error box. Cancel ends the process at once with exit code 0, without running any destructor,
// so nothing is saved on the way out; Esc and closing the box count as OK. A message the box has already shown
// since the current user action began is not shown again and counts as OK: an action that passes several save
// points reports a settings file that cannot be written once.
void ShowDefaultErrorBox(QWidget* parent, const QString& message);

// Runs a handler at the boundary to Qt's event loop, showing what it throws in the default error box.
// Returns false when it failed and the user chose OK.
bool Guarded(QWidget* parent, const std::function<void()>& handler);

// The user began a new action (TUserActionWatch tells): every failure may be shown again.
void BeginUserAction();
// Whether a handler is running under Guarded: what it sets off, such as Exit closing the window, is no new action.
bool HandlerRunning();
