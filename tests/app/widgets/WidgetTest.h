#pragma once
// What the widget tests stand on: an application object for widgets, on the offscreen platform.

#include "tests/support/ApplicationTest.h"

#include <QApplication>

using TWidgetTest = TApplicationTest<QApplication>;
