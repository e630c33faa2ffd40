/*
 * Handles the shortcut event itself, so a disabled or hidden box consumes it without toggling.
 */
#include "app/widgets/AccessKeyCheckBox.h"

#include <QEvent>

bool TAccessKeyCheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled() && isVisible()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
        }
        return true;
    }
    return QCheckBox::event(event);
}
