/*
 * Fetches a release into a QSaveFile, trying its addresses one after another. TryNext opens a
 * fresh file and hash for each try, TakePiece feeds both with the arriving pieces, and EndTry
 * commits the file or notes the failure and calls TryNext again. Success, failure and cancelling
 * alike end in Finish.
 */
#include "download/FileDownload.h"

namespace {

// Progress comes at most this often, besides once at the end of an address's body.
constexpr qint64 ProgressIntervalMs = 100;

}   // namespace

TFileDownload::TFileDownload(QNetworkAccessManager& network, QObject* parent) : QObject(parent), FTransfer(network)
{
    connect(&FTransfer, &TWebTransfer::Received, this, &TFileDownload::ShowProgress);
    connect(&FTransfer, &TWebTransfer::Finished, this, &TFileDownload::EndTry);
}

TFileDownload::~TFileDownload()
{
    FTransfer.Abort();
}

void TFileDownload::Start(const QString& name, const QStringList& urls, const QString& destination, qint64 maxBytes,
                          TChecksumKind kind, const QByteArray& expectedChecksum)
{
    FTransfer.Abort();
    FFile.reset();
    FName = name;
    FUrls = urls;
    FDestination = destination;
    FMaxBytes = maxBytes;
    FExpected = expectedChecksum.toLower();
    FKind = kind;
    FNext = 0;
    FWriteFailed = false;
    FFailures.clear();
    FRunning = true;
    QMetaObject::invokeMethod(
        this,
        [this, run = ++FRun] {
            if (run == FRun)
                TryNext();
        },
        Qt::QueuedConnection);
}

void TFileDownload::Cancel()
{
    if (!FRunning)
        return;
    FTransfer.Abort();
    Finish(false, tr("The download of %1 was cancelled.").arg(FName));
}

void TFileDownload::TryNext()
{
    // When two addresses both fail, FNext reaches 2 and both reasons are joined; an empty list
    // ends here at once, with no reason gathered.
    if (FWriteFailed || FNext == FUrls.size()) {
        const QString reasons = FFailures.isEmpty() ? tr("no address is known") : FFailures.join("; ");
        return Finish(false, tr("Could not download %1: %2.").arg(FName, reasons));
    }
    FFile = std::make_unique<QSaveFile>(FDestination);
    if (!FFile->open(QIODevice::WriteOnly)) {
        FFailures = {tr("%1 cannot be written: %2").arg(FDestination, FFile->errorString())};
        FWriteFailed = true;
        return TryNext();
    }
    FHash = std::make_unique<TStreamHash>(FKind);
    FSinceTry.start();
    FLastProgressMs = 0;
    FTransfer.Start(QUrl(FUrls[FNext]), FMaxBytes, [this](const QByteArray& piece) { return TakePiece(piece); });
}

QString TFileDownload::TakePiece(const QByteArray& piece)
{
    FHash->Add(piece.constData(), piece.size());
    if (FFile->write(piece) == piece.size())
        return {};
    // The text returned below stops the transfer and comes back to EndTry as its failure; the flag
    // then keeps TryNext from going on to another address.
    FWriteFailed = true;
    return tr("%1 cannot be written: %2").arg(FDestination, FFile->errorString());
}

void TFileDownload::EndTry(const QString& transferFailure)
{
    QString failure = transferFailure;
    if (failure.isEmpty() && !FExpected.isEmpty() && FHash->HexResult() != FExpected)
        failure = tr("the checksum does not match");
    if (failure.isEmpty()) {
        if (FFile->commit())
            return Finish(true, {});
        failure = tr("%1 cannot be written: %2").arg(FDestination, FFile->errorString());
        FWriteFailed = true;
    }
    // Dropping a QSaveFile that was not committed discards its temporary file, so destination
    // keeps its old contents.
    FFile.reset();
    FFailures << tr("%1: %2").arg(FUrls[FNext], failure);
    ++FNext;
    TryNext();
}

void TFileDownload::ShowProgress(qint64 received, qint64 total)
{
    const qint64 elapsedMs = FSinceTry.elapsed();
    // After a report at 180 ms, one at 250 is dropped and one at 280 passes. An unknown total (-1)
    // never equals received, so the interval alone decides.
    if (received != total && elapsedMs - FLastProgressMs < ProgressIntervalMs)
        return;
    FLastProgressMs = elapsedMs;
    emit Progress(received, total, elapsedMs > 0 ? double(received) * 1000.0 / double(elapsedMs) : 0.0);
}

void TFileDownload::Finish(bool ok, const QString& error)
{
    FFile.reset();
    // Settled before the signal, so that a slot may call Start from within it; the new FRun also
    // voids a first try still queued when Cancel came.
    FRunning = false;
    ++FRun;
    emit Finished(ok, error);
}
