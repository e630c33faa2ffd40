#pragma once
// What every test that starts a program stands on: an application object for the wait's local event loop, as under
// the window, and a temporary folder of its own.

#include "tests/support/ApplicationTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class TLaunchTest : public TApplicationTest<> {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }

    QTemporaryDir Temp;
};
