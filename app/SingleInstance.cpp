#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {

// How long a later start tries to reach the first and waits for its answer. The first answers once its event loop
// runs; a later start ends after this even without an answer, since the first still holds the settings file.
constexpr int AskingTimeMs = 10000;

// A later start's request is the given file's path in UTF-8, ended by a NUL, which no path holds. A request longer
// than the longest path of either system is not a request.
constexpr char RequestEnd = '\0';
constexpr qint64 MaxRequestBytes = qint64{128} * 1024;

}   // namespace

TSingleInstance::TSingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), FPlace(InstancePlaceOf(settingsFile))
{
}

bool TSingleInstance::Claim(const QString& givenFile)
{
    if (FPlace.LockFile.isEmpty())
        return true;
    FLock = std::make_unique<QLockFile>(FPlace.LockFile);
    // The launcher runs for hours: only a holder that no longer runs makes the lock stale, never its age.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock()) {
        Listen();
        return true;
    }
    if (FLock->error() != QLockFile::LockFailedError)
        return true;
    AskToComeToFront(givenFile);
    return false;
}

void TSingleInstance::Listen()
{
    // A socket file left by a launcher that ended without closing it would keep the server from listening; only the
    // lock's holder ever removes it.
    QLocalServer::removeServer(FPlace.ServerName);
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    // Without the server, later starts still end (the lock tells them this one runs); they only cannot raise it.
    if (FServer.listen(FPlace.ServerName))
        connect(&FServer, &QLocalServer::newConnection, this, &TSingleInstance::AnswerLaterStarts);
}

void TSingleInstance::AnswerLaterStarts()
{
    while (QLocalSocket* socket = FServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        ReadRequest(socket);
    }
}

void TSingleInstance::ReadRequest(QLocalSocket* socket)
{
    const QByteArray waiting = socket->peek(std::min(socket->bytesAvailable(), MaxRequestBytes + 1));
    const qsizetype end = waiting.indexOf(RequestEnd);
    if (end < 0) {
        if (waiting.size() > MaxRequestBytes)
            socket->abort();
        return;
    }
    socket->disconnect(this);
    // Closing is the answer, for which the later start waits before it ends.
    socket->disconnectFromServer();
    emit AnotherStartAsked(QString::fromUtf8(waiting.first(end)));
}

void TSingleInstance::AskToComeToFront(const QString& givenFile)
{
    qint64 holder = 0;
    if (FLock->getLockInfo(&holder, nullptr, nullptr))
        AllowToComeToFront(holder);
    // The first may have taken the lock a moment ago and not listen yet.
    const QDeadlineTimer deadline(AskingTimeMs);
    QLocalSocket socket;
    do {
        socket.connectToServer(FPlace.ServerName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(givenFile.toUtf8() + RequestEnd);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            socket.waitForDisconnected(int(deadline.remainingTime()));
            return;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
}
