#pragma once
// The rules that place a zip's files, each file given by its safe relative path in the zip. A target left empty
// means the file is not extracted; the targets are checked and given their letter case afterwards.

#include "catalogue/Release.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TPlacement {
    QStringList Targets;   // one per path, in order
    QString Error;
};

// By the record's extract mapping, extract folder and zip base folder; nothing when the record gives none of them.
std::optional<TPlacement> PlaceByRecord(const TRelease& release, const QStringList& paths);
// By the layout of the zip; a map release's other folders go to id1 where an unknown zip's are an error.
TPlacement PlaceByLayout(const QStringList& paths, bool isMapRelease);
