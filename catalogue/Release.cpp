/*
 * Turns a release's file name, less any ".zip", into its screenshot's address.
 */
#include "catalogue/Release.h"

QString TRelease::ScreenshotUrl(const QString& folder) const
{
    QString name = FileName;
    if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        name.chop(4);
    return folder + name + QStringLiteral(".jpg");
}
