#pragma once
// While an object of this class lives, the window takes no input (keys, mouse, closing) but keeps painting
// and answering the window manager; when it goes, the window is activated again. Used while the launcher waits
// for a program it started.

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
