#include "catalogue/Release.h"

QUrl TRelease::ScreenshotUrl(const QUrl& folder) const
{
    QString name = FileName;
    if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        name.chop(4);
    // Encoded whole, so that a name with '/', '?' or ".." stays a file name in that folder.
    return folder.resolved(QUrl::fromEncoded(QUrl::toPercentEncoding(name + QStringLiteral(".jpg")), QUrl::StrictMode));
}
