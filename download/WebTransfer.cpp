#include "download/WebTransfer.h"

#include "vocabulary/DataSizeText.h"

#include <QNetworkRequest>

#include <utility>

namespace {

constexpr int MaxRedirects = 10;
// What the reply holds at most before the body is taken from it; the connection waits meanwhile.
constexpr qint64 ReadBufferBytes = qint64{256} * 1024;
// The most of an error page or a redirect's body that is read (and passed over) before the connection is cut.
constexpr qint64 MaxPassedOverBytes = qint64{64} * 1024;

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString TooLarge(qint64 maxBytes)
{
    return TWebTransfer::tr("the answer is larger than %1 bytes").arg(maxBytes);
}

// The HTTP status of the answer, 0 before it has come.
int StatusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "404 Not Found", or "status 404" when the server gives no reason.
QString StatusText(const QNetworkReply& reply)
{
    const int status = StatusOf(reply);
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return reason.isEmpty() ? TWebTransfer::tr("status %1").arg(status) : QString::number(status) + ' ' + reason;
}

qint64 AnnouncedLength(const QNetworkReply& reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

}   // namespace

TWebTransfer::TWebTransfer(QNetworkAccessManager& network, QObject* parent) : QObject(parent), FNetwork(network)
{
    connect(&FRateClock, &QTimer::timeout, this, &TWebTransfer::CheckRate);
}

TWebTransfer::~TWebTransfer()
{
    Abort();
}

void TWebTransfer::Start(const QUrl& url, qint64 maxBytes, TSink sink)
{
    Abort();
    FMaxBytes = maxBytes;
    FRedirects = 0;
    FSink = std::move(sink);
    if (!IsWebAddress(url)) {
        QMetaObject::invokeMethod(
            this,
            [this, run = FRun] {
                if (run == FRun)
                    Stop(tr("not an http or https address"));
            },
            Qt::QueuedConnection);
        return;
    }
    Get(url);
}

void TWebTransfer::Abort()
{
    ++FRun;
    FRateClock.stop();
    Release();
}

void TWebTransfer::Get(const QUrl& url)
{
    FReceived = 0;
    FPassedOver = 0;
    FBytesInWindow = 0;
    if (FMinimumBytes > 0)
        FRateClock.start(FMinimumWindowMs);
    QNetworkRequest request(url);
    // Redirects are followed here rather than by the network access, which loses its way on a chain of them from
    // servers that close each connection.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(FTimeoutMs);
    // Sizes and checksums are those of the bytes as published, never of a compressed form of them.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ostryx"));
    FReply = FNetwork.get(request);
    FReply->setReadBufferSize(ReadBufferBytes);
    connect(FReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (IsSuccess(StatusOf(*FReply)) && FMaxBytes >= 0 && AnnouncedLength(*FReply) > FMaxBytes)
            Stop(TooLarge(FMaxBytes));
    });
    connect(FReply, &QNetworkReply::readyRead, this, &TWebTransfer::ReadBody);
    connect(FReply, &QNetworkReply::finished, this, &TWebTransfer::End);
}

void TWebTransfer::Release()
{
    if (!FReply)
        return;
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TWebTransfer::ReadBody()
{
    const qint64 available = FReply->bytesAvailable();
    if (available <= 0)
        return;
    FBytesInWindow += available;
    if (!IsSuccess(StatusOf(*FReply))) {
        // An error page or a redirect's: not the answer, passed over while it is small. Aborting an answer with an
        // error status is left to the end, where the network access has done with the status.
        FPassedOver += FReply->skip(available);
        if (FPassedOver > MaxPassedOverBytes)
            Stop(StatusText(*FReply));
        return;
    }
    if (FMaxBytes >= 0 && FReceived + available > FMaxBytes)
        return Stop(TooLarge(FMaxBytes));
    const QByteArray piece = FReply->read(available);
    FReceived += piece.size();
    if (const QString failure = FSink(piece); !failure.isEmpty())
        return Stop(failure);
    emit Received(FReceived, AnnouncedLength(*FReply));
}

void TWebTransfer::End()
{
    const int run = FRun;
    ReadBody();   // what came with the end
    if (run != FRun)
        return;
    const int status = StatusOf(*FReply);
    if (IsRedirect(status) && FReply->hasRawHeader("Location"))
        return Redirect();
    // Only the transfer timeout cancels a reply that is still connected here.
    if (FReply->error() == QNetworkReply::OperationCanceledError)
        return Stop(tr("nothing came for %1 seconds").arg(FTimeoutMs / 1000.0));
    if (status != 0 && !IsSuccess(status))
        return Stop(StatusText(*FReply));
    const qint64 announced = AnnouncedLength(*FReply);
    if (announced >= 0 && FReceived < announced)
        return Stop(
            tr("the answer ended after %1 of %2 bytes").arg(QString::number(FReceived), QString::number(announced)));
    Stop(FReply->error() == QNetworkReply::NoError ? QString() : FReply->errorString());
}

void TWebTransfer::Redirect()
{
    const QUrl from = FReply->url();
    const QUrl to = from.resolved(QUrl::fromEncoded(FReply->rawHeader("Location")));
    // Only to the web, and never from https down to http.
    if (!IsWebAddress(to) || (from.scheme() == QLatin1String("https") && to.scheme() != from.scheme()))
        return Stop(tr("the redirect to %1 is refused").arg(to.toDisplayString()));
    if (++FRedirects > MaxRedirects)
        return Stop(tr("it redirects more than %1 times").arg(MaxRedirects));
    Release();
    Get(to);
}

void TWebTransfer::CheckRate()
{
    if (std::exchange(FBytesInWindow, 0) < FMinimumBytes)
        Stop(tr("less than %1 came in %2 seconds").arg(DataSizeText(FMinimumBytes)).arg(FMinimumWindowMs / 1000.0));
}

void TWebTransfer::Stop(const QString& failure)
{
    Abort();
    emit Finished(failure);
}
