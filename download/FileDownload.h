#pragma once
// A release's zip fetched to a file: each of its addresses in turn until one gives the bytes the record describes.

#include "download/WebTransfer.h"

#include "catalogue/Release.h"
#include "checksum/StreamHash.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

class TFileDownload : public QObject {
    Q_OBJECT
public:
    explicit TFileDownload(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~TFileDownload() override;

    void SetTransferTimeout(int ms) { FTransfer.SetTimeout(ms); }
    void SetMinimumRate(qint64 bytes, int windowMs) { FTransfer.SetMinimumRate(bytes, windowMs); }

    // Tries the urls in their order; name is what the player knows the release by, for the messages. An address whose answer is an error status, is cut short, is larger than
    // maxBytes (-1: no bound; cut off as soon as that shows) or whose bytes do not have the expected checksum
    // (lowercase hex; empty: not checked) is given up for the next. The bytes go to a temporary file beside
    // destination, whose folder must exist; it replaces destination only once verified, and nothing else is left
    // behind. A download still running is ended first, without its Finished.
    void Start(const QString& name, const QStringList& urls, const QString& destination, qint64 maxBytes,
               TChecksumKind kind, const QByteArray& expectedChecksum);
    // Ends the download at once, removing what it has written, and reports Finished(false, "... was cancelled.").
    // Nothing when no download runs.
    void Cancel();

signals:
    // received: bytes of the address being tried; total: its announced length, -1 when unknown. At most about ten a
    // second.
    void Progress(qint64 received, qint64 total, double bytesPerSecond);
    // error: a sentence naming each address tried and why it was given up; empty when ok. Never before Start returns.
    void Finished(bool ok, const QString& error);

private:
    void TryNext();
    QString TakePiece(const QByteArray& piece);
    void EndTry(const QString& failure);
    void ShowProgress(qint64 received, qint64 total);
    void Finish(bool ok, const QString& error);

    TWebTransfer FTransfer;
    QString FName;
    QStringList FUrls;
    QString FDestination;
    qint64 FMaxBytes = -1;
    QByteArray FExpected;
    TChecksumKind FKind = TChecksumKind::Sha256;
    std::unique_ptr<TStreamHash> FHash;   // of the try's bytes
    std::unique_ptr<QSaveFile> FFile;   // the try's temporary file; removed unless committed
    qsizetype FNext = 0;
    bool FWriteFailed = false;   // the file, not the address, failed: no other address is tried
    QStringList FFailures;   // "<url>: <reason>" per address given up
    QElapsedTimer FSinceTry;
    qint64 FLastProgressMs = 0;
    bool FRunning = false;
    int FRun = 0;   // tells the queued first try of an earlier Start from the download now running
};
