#pragma once
// The default error box: where whatever escapes a reaction of the window ends.

#include <QString>

class QWidget;

// The box's text: the message with a closing full stop, then what OK and Cancel do.
QString DefaultErrorBoxText(const QString& message);

// Shows the default error box and tells whether the player chose to end the program (Cancel); Esc and closing the
// box count as OK.
bool ShowDefaultErrorBox(QWidget* parent, const QString& message);
