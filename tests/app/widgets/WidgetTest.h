#pragma once
// What the widget tests stand on: an application object on the offscreen platform.

#include <QApplication>

#include <gtest/gtest.h>

class TWidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "widgets_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};
