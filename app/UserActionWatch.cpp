#include "app/UserActionWatch.h"

#include "app/ErrorGuard.h"

#include <QApplication>
#include <QFocusEvent>

#include <utility>

TUserActionWatch::TUserActionWatch()
{
    BeginUserAction();
    QCoreApplication::instance()->installEventFilter(this);
}

void TUserActionWatch::Begin()
{
    if (!HandlerRunning() && !QApplication::activeModalWidget())
        BeginUserAction();
}

bool TUserActionWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:   // sent before the key press, and before a shortcut acts
    case QEvent::KeyPress:
        FFocusMovedByMouse = false;
        Begin();
        break;
    case QEvent::FocusOut:
        // The action begins here, before the leave handler of the control losing the focus runs.
        if (watched->isWidgetType() && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            FFocusMovedByMouse = true;
            Begin();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (!std::exchange(FFocusMovedByMouse, false))
            Begin();
        break;
    case QEvent::Close:
        Begin();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
