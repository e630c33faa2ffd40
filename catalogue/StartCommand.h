#pragma once
// How a release starts: its game folder, the switches of its command line that may be passed, and its start maps.

#include "catalogue/Release.h"

#include <QString>
#include <QStringList>

struct TReleaseStart {
    QString GameFolder;   // the folder for -game; empty for the base game
    // Everything to pass before "+map <start map>": "-game <GameFolder>" first when there is a game folder, then the
    // kept switches in the record's order.
    QStringList Arguments;
    QString Ignored;   // the rest of the record's command line, words joined by blanks, for the player to see
};

// The record's command line is outside input: split into words as the launcher splits the player's own extra
// arguments (blanks separate, double quotes group), it passes only -game <folder> (the first one, when the folder is
// a safe Quake path), -hipnotic, -rogue, -quoth, -nehahra and -heapsize <digits>; switches are recognised in any
// letter case and passed in lowercase, each once. Without a -game that passes, the game folder is the first part of
// the zip base folder when the record names one, else of the extract base after "{base}/"; none when that part is
// id1 (the base game) or no safe Quake path. A "dependency" tag names a folder the release needs beside its own,
// never its game folder.
TReleaseStart ReleaseStartArguments(const TRelease& release);
// The release's start maps that are safe Quake paths, in the record's order; when none is, the zip's name without
// ".zip" when that is one; else nothing.
QStringList ReleaseStartMaps(const TRelease& release);
