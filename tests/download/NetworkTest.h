#pragma once
// Tests of fetching from the web, against a server of their own on the loopback interface.

#include "tests/support/ApplicationTest.h"
#include "tests/support/LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

// Generous: a loaded machine may be slow, and no test waits this long unless it fails.
constexpr int WaitMs = 60000;

class TNetworkTest : public TApplicationTest<> {
protected:
    // Straight to the test's server, whatever proxy the machine names.
    TNetworkTest() { Network.setProxy(QNetworkProxy::NoProxy); }
    void SetUp() override { ASSERT_TRUE(Server.IsListening()); }

    TLocalHttpServer Server;
    QNetworkAccessManager Network;
};
