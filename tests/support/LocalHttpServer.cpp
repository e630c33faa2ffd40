/*
 * Serves prepared answers to loopback clients, driven wholly by Qt signals and timers. Accept
 * gives each socket two handlers that share one TExchange. The reading handler gathers the request
 * head, has Route count the request and pick the answer, then sends the head and starts the body.
 * SendBody and SendBodyLater call each other until the exchange's End is reached, and the closing
 * handler reads the same exchange to tell whether the client left early.
 */
#include "tests/support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// A request's line and headers; GET requests have no body.
constexpr qsizetype MaxHeadBytes = qsizetype{8} * 1024;

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// One connection's request and the answer going out on it.
struct TExchange {
    QByteArray Head;
    bool Answering = false;
    THttpAnswer Answer;
    QStringList Keys;   // what the request counts under
    qint64 Sent = 0;
    qint64 End = 0;   // where the server stops sending the body
};

void SendHead(QTcpSocket& socket, const THttpAnswer& answer)
{
    const QByteArray reason = answer.Reason.isEmpty() ? ReasonPhrase(answer.Status) : answer.Reason;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.Status) + ' ' + reason + "\r\n";
    for (const auto& [name, value] : answer.Headers)
        head += name + ": " + value + "\r\n";
    // NoLength matches neither branch, so no length header goes out and the client has to take the
    // close as the end of the body.
    if (answer.ContentLength == THttpAnswer::BodyLength)
        head += "Content-Length: " + QByteArray::number(answer.Body.size()) + "\r\n";
    else if (answer.ContentLength >= 0)
        head += "Content-Length: " + QByteArray::number(answer.ContentLength) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket.write(head);
}

void SendBody(QTcpSocket& socket, const std::shared_ptr<TExchange>& exchange);

void SendBodyLater(QTcpSocket& socket, const std::shared_ptr<TExchange>& exchange)
{
    // The socket is the timer's context, so a pending piece is dropped when the socket is deleted;
    // without that the captured reference would dangle.
    if (exchange->Answer.ChunkDelayMs > 0)
        QTimer::singleShot(exchange->Answer.ChunkDelayMs, &socket, [&socket, exchange] { SendBody(socket, exchange); });
    else
        SendBody(socket, exchange);
}

void SendBody(QTcpSocket& socket, const std::shared_ptr<TExchange>& exchange)
{
    const THttpAnswer& answer = exchange->Answer;
    const qint64 left = exchange->End - exchange->Sent;
    // With End 10 and ChunkBytes 4 the pieces are 4, 4 and 2 bytes. An empty body gives one piece
    // of 0 bytes and then the close.
    const qint64 piece = answer.ChunkBytes > 0 ? std::min(answer.ChunkBytes, left) : left;
    socket.write(answer.Body.constData() + exchange->Sent, piece);
    exchange->Sent += piece;
    if (exchange->Sent < exchange->End)
        SendBodyLater(socket, exchange);
    else
        socket.disconnectFromHost();   // after what is still buffered has gone out
}

}   // namespace

TLocalHttpServer::TLocalHttpServer()
{
    FNotFound.Status = 404;
    FNotFound.Body = "Not found";
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] { Accept(); });
    FServer.listen(QHostAddress::LocalHost);
}

QUrl TLocalHttpServer::Url(const QString& target) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(target));
}

void TLocalHttpServer::Answer(const QString& target, const THttpAnswer& answer)
{
    FAnswers.insert(target, answer);
}

// A request for "/a?x=1" counts under both "/a?x=1" and "/a", also when it ends in the 404. The
// lookup takes the keys in that order, so the exact target wins over its path. The result points
// into the server's own members, and the caller copies it.
const THttpAnswer* TLocalHttpServer::Route(const QString& target, QStringList& keys)
{
    keys = {target};
    const QString path = target.section('?', 0, 0);
    if (path != target)
        keys << path;
    for (const QString& key : keys)
        ++FRequests[key];
    for (const QString& key : keys)
        if (const auto found = FAnswers.constFind(key); found != FAnswers.cend())
            return &*found;
    return &FNotFound;
}

void TLocalHttpServer::Accept()
{
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        auto exchange = std::make_shared<TExchange>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, exchange] {
            if (exchange->Answering) {
                socket->readAll();   // nothing more is read from a client once it has asked
                return;
            }
            // Reads at most one byte past the limit in total: size 8193 without a blank line
            // proves the head too long, while anything shorter waits for more data.
            exchange->Head += socket->read(MaxHeadBytes + 1 - exchange->Head.size());
            const qsizetype headEnd = exchange->Head.indexOf("\r\n\r\n");
            if (headEnd < 0 && exchange->Head.size() <= MaxHeadBytes)
                return;
            exchange->Answering = true;
            const QList<QByteArray> request = exchange->Head.left(exchange->Head.indexOf("\r\n")).split(' ');
            // The three refusals never reach Route, so Keys stays empty and they show up in
            // neither count.
            if (headEnd < 0)
                exchange->Answer = {.Status = 431};
            else if (request.size() != 3 || !request[2].startsWith("HTTP/1."))
                exchange->Answer = {.Status = 400};
            else if (request[0] != "GET")
                exchange->Answer = {.Status = 405};
            else
                exchange->Answer = *Route(QString::fromLatin1(request[1]), exchange->Keys);
            const THttpAnswer& answer = exchange->Answer;
            // A cut moves only End, not the announced length: CutAfter 3 on a 10-byte body still
            // sends "Content-Length: 10" by default.
            exchange->End = answer.CutAfter >= 0 ? std::min(answer.CutAfter, answer.Body.size()) : answer.Body.size();
            SendHead(*socket, answer);
            SendBodyLater(*socket, exchange);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, exchange] {
            // Sent counts bytes handed to the socket, not delivered ones, so bytes still buffered
            // also mean an unfinished answer.
            if (exchange->Answering && (exchange->Sent < exchange->End || socket->bytesToWrite() > 0))
                for (const QString& key : exchange->Keys)
                    ++FAbandoned[key];
            socket->deleteLater();
        });
    }
}
