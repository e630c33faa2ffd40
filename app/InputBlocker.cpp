#include "app/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TInputBlocker::TInputBlocker(QWidget* window) : FWindow(window)
{
    qApp->installEventFilter(this);
}

TInputBlocker::~TInputBlocker()
{
    qApp->removeEventFilter(this);
    // The program that ran had the focus; a player who presses Enter to play again must not have to click first.
    FWindow->activateWindow();
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's events reach the native window first: stopping them there keeps Qt from moving the
    // focus on a click before any widget sees it.
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool ours = watched == FWindow->windowHandle() || (widget && widget->window() == FWindow);
    if (!ours)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        event->ignore();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}
