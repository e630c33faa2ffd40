/*
 * Builds the addresses the catalogue is fetched from and tells the default source from others by
 * comparing whole URLs. A page's address is derived from a base that stays unchanged, so the base
 * is what identifies the source.
 */
#include "catalogue/CatalogueSource.h"

#include <QStringList>
#include <QUrlQuery>

QUrl DefaultCatalogueUrl()
{
    const QString search = QStringLiteral(R"(+tags:"game_mode=singleplayer" +tags:"game=quake")");
    QUrl url(QStringLiteral("https://www.quaddicted.com/api/v1/"));
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(search)) +
                     QStringLiteral("&rows=") + QString::number(CatalogueApiPageRows),
                 QUrl::StrictMode);
    return url;
}

QUrl CataloguePageUrl(const QUrl& base, int start, int rows)
{
    // The query is edited as encoded text: decoding and encoding it again could turn a %2B into a '+'.
    QStringList parameters = base.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
    parameters.removeIf([](const QString& parameter) {
        // With no '=' indexOf gives -1 and left then returns the whole text, so a bare "rows" is
        // removed too.
        const QStringView name = QStringView(parameter).left(parameter.indexOf(u'='));
        return name == u"rows" || name == u"start";
    });
    parameters << QStringLiteral("rows=") + QString::number(rows) << QStringLiteral("start=") + QString::number(start);
    QUrl url = base;
    url.setQuery(parameters.join(u'&'), QUrl::StrictMode);
    return url;
}

QUrl XmlCatalogueUrl()
{
    return QUrl(QStringLiteral("https://www.quaddicted.com/reviews/quaddicted_database.xml"));
}

bool IsCatalogueApi(const QUrl& source)
{
    return source.isValid() && source.path().endsWith(QLatin1String("/api/v1/")) &&
           QUrlQuery(source).hasQueryItem(QStringLiteral("q"));
}

bool IsDefaultSource(const QUrl& source)
{
    // A page address with "start=0" added no longer equals the default, so pass the base here.
    return source.isEmpty() || source == DefaultCatalogueUrl();
}

QUrl ScreenshotFolder(const QUrl& source)
{
    if (IsDefaultSource(source))
        return QUrl(QStringLiteral("https://www.quaddicted.com/reviews/screenshots/"));
    // Resolving replaces what follows the last '/' and drops the query: "/maps/list.json?x=1"
    // becomes "/maps/screenshots/".
    return source.resolved(QUrl(QStringLiteral("screenshots/")));
}
