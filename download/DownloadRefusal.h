#pragma once
// What is asked of a release before its zip is fetched at all.

#include "catalogue/Release.h"

#include <QString>

// Why the release's zip is not downloaded into folder, whose file system has freeBytes free (-1: unknown): the
// catalogue gives no size for it, so that nothing would bound what a server sends until the disk is full; or the
// zip is larger than the room there. name is what the player knows the release by. Empty when it may come.
QString DownloadRefusal(const TRelease& release, const QString& name, const QString& folder, qint64 freeBytes);
