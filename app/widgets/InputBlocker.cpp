#include "app/widgets/InputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

TInputBlocker::TInputBlocker(QWidget* window) : FWindow(window)
{
    qApp->installEventFilter(this);
}

namespace {

// The program that ran had the focus; a player who presses Enter to play again must not have to click first.
// Its windows (its own, or the console of a console program) go away only after its process has ended, and the
// system may hand the activation to something else meanwhile: ask again for a moment while the window is not active.
void TakeBackActivation(QWidget* window)
{
    constexpr int kRetryMs = 100;
    constexpr int kRetries = 10;
    window->activateWindow();
    auto* retry = new QTimer(window);
    QObject::connect(retry, &QTimer::timeout, window, [window, retry, left = kRetries]() mutable {
        if (!window->isActiveWindow())
            window->activateWindow();
        if (--left == 0)
            retry->deleteLater();
    });
    retry->start(kRetryMs);
}

}   // namespace

TInputBlocker::~TInputBlocker()
{
    qApp->removeEventFilter(this);
    TakeBackActivation(FWindow);
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's events reach the native window first: stopping them there keeps Qt from moving the
    // focus on a click before any widget sees it.
    if (!watched->isWidgetType() && !watched->isWindowType())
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
