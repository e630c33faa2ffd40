#pragma once
// Screen geometry the window needs: the size an engine's -width and -height mean, and where the window opens.

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// The full size of the screen in device pixels, as the platform reports it. Qt's own geometry is in logical
// pixels, rounded; multiplied back by a fractional scale factor it misses by a pixel (1280x1024 at 1.5 would
// give 1280x1025).
QSize DevicePixelSize(const QScreen& screen);

// Where a window whose frame has the given size opens: centred on desktop (the rectangle spanning all monitors),
// unless that leaves part of it outside available (the area of all monitors that windows may take); then moved
// into it as far as it goes, its top-left corner, with the title bar, always inside.
QPoint OpeningPosition(const QRect& desktop, const QRect& available, const QSize& frame);
