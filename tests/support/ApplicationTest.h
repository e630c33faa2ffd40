#pragma once
// Tests that need an application object: Qt's event loops, timers and widgets ask for one. Each test program makes
// it once, of the kind it needs.

#include <QCoreApplication>

#include <gtest/gtest.h>

template <class TApplication = QCoreApplication>
class TApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "ostryx-tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new TApplication(argc, argv);
    }
};
