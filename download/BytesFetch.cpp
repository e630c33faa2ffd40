/*
 * Gathers the pieces of one web transfer in FBytes and hands them over whole when the transfer
 * ends without a failure.
 */
#include "download/BytesFetch.h"

#include <utility>

TBytesFetch::TBytesFetch(QNetworkAccessManager& network, QObject* parent) : QObject(parent), FTransfer(network)
{
    connect(&FTransfer, &TWebTransfer::Finished, this, [this](const QString& failure) {
        // FBytes is emptied before the signal goes out, so a slot may call Start at once without
        // mixing two bodies.
        const QByteArray bytes = std::exchange(FBytes, {});
        if (failure.isEmpty())
            emit Finished(true, bytes, {});
        else
            emit Finished(false, {}, tr("%1: %2").arg(FUrl.toDisplayString(), failure));
    });
}

void TBytesFetch::Start(const QUrl& url, qint64 maxBytes)
{
    FUrl = url;
    FBytes.clear();
    FTransfer.Start(url, maxBytes, [this](const QByteArray& piece) {
        FBytes += piece;
        return QString();
    });
}

void TBytesFetch::Cancel()
{
    FTransfer.Abort();
    FBytes.clear();
}
