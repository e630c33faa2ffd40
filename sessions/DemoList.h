#pragma once
// The recorded demos of one game, loose in its folder and stored in its pak archives, with the map each starts on.
// Plain functions on value types, so the window can list in the background.

#include <QString>

#include <vector>

struct TDemo {
    QString Name;   // what the engine's playdemo command takes: the path below the game folder or the archive's
        // root, without ".dem"
    QString Path;   // the loose file, or the archive that stores the demo
    bool Archived;   // stored in the archive at Path
    QString Map;   // the map the demo starts on; empty when its start does not tell (see MapOfDemoStart)
};

// The demos of the game's folder below quakeDir (its folder names found whatever their letter case): the *.dem files
// directly in it (letter case aside), in listing order, then the entries named *.dem at any depth of its pak0.pak,
// pak1.pak, … in archive order and directory order. Each map is read from the demo's first kDemoFirstReadBytes, and
// further only while its messages run on past what was read, never beyond its first kDemoStartBytes. An archive that cannot be read adds the demos its directory gave before the failure.
std::vector<TDemo> ListDemos(const QString& quakeDir, const QString& game);
