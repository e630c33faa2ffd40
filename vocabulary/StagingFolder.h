#pragma once
// The folders an install writes into inside the Quake folder before its files move into place: this prefix and a
// random part. The walk over the Quake folder never takes them for games.

#include <QLatin1StringView>

inline constexpr QLatin1StringView kStagingFolderPrefix(".ostryx-staging-");
