#include "catalogue/Release.h"

QString TRelease::ScreenshotUrl() const
{
    QString name = FileName;
    if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        name.chop(4);
    return QStringLiteral("https://www.quaddicted.com/reviews/screenshots/") + name + QStringLiteral(".jpg");
}
