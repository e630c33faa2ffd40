#pragma once
// Where each user action begins, for the error guard: one action never reports the same failure twice.

#include <QObject>

// Watches the application's events while it lives. An action begins when a key is pressed, a mouse button
// pressed or the wheel turned, or a window is asked to close, while no handler runs and no modal box is open
// (answering a box belongs to the action that opened it, and so does a close that Exit asks for); the watch's
// creation, with the window, begins the first one.
class TUserActionWatch : public QObject {
public:
    TUserActionWatch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Begin();
    // The mouse moved the focus, which Qt does before it delivers the press (or wheel turn) that caused it.
    bool FFocusMovedByMouse = false;
};
