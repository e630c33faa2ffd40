#pragma once
// What every test that starts a program stands on: an application object for the wait's local event loop, as under
// the window, and a temporary folder of its own.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TLaunchTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "launch_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }

    QTemporaryDir Temp;
};
