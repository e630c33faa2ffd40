#pragma once
// While an object of this class lives, no window of the program takes input (keys, mouse, closing) but each keeps
// painting and answering the window manager; when it goes, the given window is activated again. Used while the
// launcher waits for a program it started, from whichever of its windows the player started it.

#include <QObject>

class QWidget;

class TInputBlocker : public QObject {
public:
    explicit TInputBlocker(QWidget* window);
    ~TInputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
};
