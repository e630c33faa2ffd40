#pragma once
// A small HTTP/1.1 server on the loopback interface for the network tests: fixed answers per address, with the faults
// real servers show (error statuses, slow or cut bodies, a Content-Length that lies). One request per connection;
// a request whose head is longer than a few KiB is refused. Runs in the test's thread: its event loop serves it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <utility>

// What the server answers to one address.
struct THttpAnswer {
    static constexpr qint64 BodyLength = -1;   // ContentLength: the body's own size
    static constexpr qint64 NoLength = -2;   // ContentLength: none, the connection's close ends the body

    int Status = 200;
    QByteArray Reason{};   // the status line's reason phrase; empty: the usual one for Status
    QByteArray Body{};
    QList<std::pair<QByteArray, QByteArray>> Headers{};   // sent besides Content-Length and Connection
    qint64 ContentLength = BodyLength;   // else the number announced, true or not
    qint64 CutAfter = -1;   // closes the connection after this many bytes of the body; -1: sends it whole
    qint64 ChunkBytes = 0;   // the body goes out in pieces of this size; 0: in one
    int ChunkDelayMs = 0;   // before each piece
};

class TLocalHttpServer {
public:
    TLocalHttpServer();   // listening on 127.0.0.1, on a port the system picks
    TLocalHttpServer(const TLocalHttpServer&) = delete;
    TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

    bool IsListening() const { return FServer.isListening(); }
    // http://127.0.0.1:<port> followed by target, a path with an optional query: "/files/a.zip?x=1".
    QUrl Url(const QString& target) const;

    // A request whose target is exactly this one gets the answer; else the answer to its path alone; else 404.
    void Answer(const QString& target, const THttpAnswer& answer);
    // Requests whose target was this one, or whose path was, when target has no query.
    int Requests(const QString& target) const { return FRequests.value(target); }
    // Answers to requests for that target or path that the client closed before the server had sent them whole.
    int Abandoned(const QString& target) const { return FAbandoned.value(target); }

private:
    void Accept();
    const THttpAnswer* Route(const QString& target, QStringList& keys);

    QHash<QString, THttpAnswer> FAnswers;
    QHash<QString, int> FRequests;
    QHash<QString, int> FAbandoned;
    THttpAnswer FNotFound;
    QTcpServer FServer;   // the last member: connections closing as it goes still count in the others
};
