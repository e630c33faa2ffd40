#pragma once
// The web pages a release's record points to: its home page, reviews and threads, from the tags "link:homepage",
// "link:review" and "link", each either an address or "[text](address)".

#include "catalogue/Release.h"

#include <QString>
#include <QUrl>
#include <QVector>

struct TReleaseLink {
    enum TKind { Homepage, Review, Other } Kind = Other;
    QString Text;   // as the record gives it, plain text; the address's host when it gives none
    QUrl Url;   // http or https only
};

// The links in the order of the record's tags; a tag whose address is not an http or https one is left out.
QVector<TReleaseLink> ReleaseLinks(const TRelease& release);
