#pragma once
// The reads that no listing of saves and demos can avoid, as the yardstick for the real one.

#include <QString>
#include <QStringList>

#include <cstddef>

// Lists each save folder and reads the time and first 4 KiB of every *.sav in it; lists the game folder and reads
// the first 4 KiB of every loose *.dem, then of every *.dem entry of its pak0.pak and pak1.pak, the page where a
// demo's first block of messages names its map. Gives the number of bytes read.
std::size_t BaselineSessions(const QStringList& saveFolders, const QString& gameFolder);
