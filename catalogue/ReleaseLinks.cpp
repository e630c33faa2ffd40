/*
 * Turns a release's tags into web links in one pass. A table of prefixes gives a matching tag its
 * kind, and the rest of the tag is split into text and address. A value that fails the split or
 * the address check adds no link, and the loop goes on with the next tag.
 */
#include "catalogue/ReleaseLinks.h"

#include <optional>

namespace {

struct TLinkTag {
    QLatin1StringView Key;
    TReleaseLink::TKind Kind;
};

constexpr TLinkTag LinkTags[] = {
    {QLatin1StringView("link:homepage="), TReleaseLink::Homepage},
    {QLatin1StringView("link:review="), TReleaseLink::Review},
    {QLatin1StringView("link="), TReleaseLink::Other},
};

std::optional<QUrl> WebAddress(QStringView text)
{
    const QUrl url(text.trimmed().toString(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // QUrl lowercases the scheme when it parses, so "HTTP" passes too.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

// "[text](address)", whose text may hold brackets of its own ("[[Kona]'s rating](…)"), or an address alone.
std::optional<TReleaseLink> LinkOf(QStringView value, TReleaseLink::TKind kind)
{
    QString text;
    QStringView address = value;
    if (value.startsWith(u'[') && value.endsWith(u')')) {
        // The last "](" splits, so earlier brackets stay in the text. For "[ab](xyz)" middle is 3:
        // the text is 2 characters from 1, the address 9 - 3 - 3 = 3 characters from 5.
        const qsizetype middle = value.lastIndexOf(QLatin1String("]("));
        if (middle < 0)
            return std::nullopt;
        text = value.mid(1, middle - 1).trimmed().toString();
        address = value.mid(middle + 2, value.size() - middle - 3);
    }
    const std::optional<QUrl> url = WebAddress(address);
    if (!url)
        return std::nullopt;
    return TReleaseLink{kind, text.isEmpty() ? url->host() : text, *url};
}

}   // namespace

QVector<TReleaseLink> ReleaseLinks(const TRelease& release)
{
    QVector<TReleaseLink> links;
    for (const QString& tag : release.Tags) {
        for (const TLinkTag& known : LinkTags) {
            if (!tag.startsWith(known.Key))
                continue;
            if (std::optional<TReleaseLink> link = LinkOf(QStringView(tag).mid(known.Key.size()), known.Kind))
                links.append(std::move(*link));
            // No key is a prefix of another, so no later one could match.
            break;
        }
    }
    return links;
}
