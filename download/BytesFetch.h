#pragma once
// A small document fetched whole into memory: a catalogue, one of its pages, a screenshot.

#include "download/WebTransfer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class TBytesFetch : public QObject {
    Q_OBJECT
public:
    explicit TBytesFetch(QNetworkAccessManager& network, QObject* parent = nullptr);

    void SetTransferTimeout(int ms) { FTransfer.SetTimeout(ms); }

    // Fetches url (http or https), refusing a body larger than maxBytes; ends any fetch still running without its
    // Finished.
    void Start(const QUrl& url, qint64 maxBytes);
    void Cancel();   // no Finished follows

signals:
    // error: "<url>: <reason>", e.g. "https://example.org/a.jpg: 404 Not Found"; empty when ok.
    void Finished(bool ok, const QByteArray& bytes, const QString& error);

private:
    TWebTransfer FTransfer;
    QUrl FUrl;
    QByteArray FBytes;
};
