#pragma once
// A catalogue document read into what the session works with: its releases, each found by its Id, and the search
// over them. Read once per document, off the window's thread, and shared read-only afterwards.

#include "catalogue/Release.h"
#include "catalogue/ReleaseSearch.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

struct TCatalogueData {
    QVector<TRelease> Releases;
    QHash<QString, qsizetype> IndexOfId;
    std::unique_ptr<const TReleaseSearch> Search;
};

// The document's releases; nothing and a sentence when it cannot be read or lists no release at all (the last good
// catalogue is worth more than an empty one).
struct TCatalogueReadOutcome {
    std::shared_ptr<const TCatalogueData> Data;
    QString Error;
};
TCatalogueReadOutcome ReadCatalogueData(const QByteArray& document);
