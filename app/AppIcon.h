#pragma once
// The program's icon, drawn by code so that the window, the desktop entry and every size come from one picture.

#include <QIcon>
#include <QImage>

inline constexpr int kOstryxIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage DrawOstryxIcon(int size);
// The icon at any size, each drawn when it is first asked for: a window's icon is asked for a few sizes as the
// window is made, so the start draws those alone.
QIcon OstryxIcon();
