#pragma once
// One GET of an http or https address, its body handed on piece by piece as it arrives: the one way every download
// of the launcher goes, so that each is bounded in size and time alike.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

// How long a transfer may go without a byte before it is given up.
constexpr int DefaultTransferTimeoutMs = 30000;
// The least a transfer must bring in each stretch of that many milliseconds: about 1 KiB a second.
constexpr qint64 DefaultMinimumBytes = qint64{64} * 1024;
constexpr int DefaultMinimumWindowMs = 60000;

class TWebTransfer : public QObject {
    Q_OBJECT
public:
    // Takes a piece of the body; returns an empty text to go on, or the reason to stop the transfer.
    using TSink = std::function<QString(const QByteArray& piece)>;

    explicit TWebTransfer(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~TWebTransfer() override;

    void SetTimeout(int ms) { FTimeoutMs = ms; }
    // A transfer that brings fewer than bytes in a stretch of windowMs is given up: a server that trickles a byte now
    // and then never falls silent long enough for the timeout, and would keep the transfer (and the player) waiting
    // for ever. 0 bytes: no such bound.
    void SetMinimumRate(qint64 bytes, int windowMs)
    {
        FMinimumBytes = bytes;
        FMinimumWindowMs = windowMs;
    }

    // Starts the GET, ending any transfer still running without its Finished. Only http and https addresses are
    // fetched, and only redirects that stay within them and do not go from https to http, ten at most. A body larger
    // than maxBytes (-1: unbounded) is cut off as soon as that shows, by its Content-Length or by what has come.
    void Start(const QUrl& url, qint64 maxBytes, TSink sink);
    // Stops the transfer at once; no Finished follows.
    void Abort();

signals:
    void Received(qint64 received, qint64 total);   // total: the announced length, -1 when unknown
    // failure: empty when the whole body came with a success status and the sink took it all; else a phrase such
    // as "404 Not Found" or "the answer ended after 10 of 200 bytes". Never before Start returns.
    void Finished(const QString& failure);

private:
    void Get(const QUrl& url);
    void Release();   // of the reply, without a word
    void ReadBody();
    void End();
    void Redirect();
    void Stop(const QString& failure);
    void CheckRate();

    QNetworkAccessManager& FNetwork;
    int FTimeoutMs = DefaultTransferTimeoutMs;
    qint64 FMinimumBytes = DefaultMinimumBytes;
    int FMinimumWindowMs = DefaultMinimumWindowMs;
    QTimer FRateClock;
    qint64 FBytesInWindow = 0;   // of any answer, error pages included, since the rate was last looked at
    QPointer<QNetworkReply> FReply;
    qint64 FMaxBytes = -1;
    qint64 FReceived = 0;   // of the body
    qint64 FPassedOver = 0;   // of an error page
    int FRedirects = 0;
    TSink FSink;
    int FRun = 0;   // tells a queued refusal of an earlier Start from the transfer now running
};
