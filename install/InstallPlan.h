#pragma once
// Where each entry of a release's zip goes in the Quake folder: by the record's instructions, or by the zip's layout
// when there is no record. Every entry name is outside input: a plan refuses the whole zip when one entry could
// lead out of the Quake folder, and leaves out the program files a release could plant.

#include "catalogue/Release.h"
#include "install/ZipArchive.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TFolderCase;

struct TPlacedEntry {
    int ZipIndex = -1;
    QString Target;   // relative to the Quake folder, '/' separators, existing folders' letter case applied
};

struct TInstallPlan {
    QVector<TPlacedEntry> Entries;
    QString Error;   // a plain sentence naming the entry at fault; empty when the plan can be carried out
    QString GameFolder;   // the game folder the release plays in, as placed; empty when the targets span several
    QStringList SkippedPrograms;   // targets left out because they are program files (ProgramFile.h)
};

// By the record's extract mapping (the longest matching prefix, a rule without target leaving its entries out),
// else its extract folder, else its zip base folder; a record that says none of these is placed by the zip's
// layout, a map release's files beside its loose maps going to id1/maps.
TInstallPlan PlanRelease(const TRelease& release, const TZipArchive& zip, const QString& quakeFolder);
// By the layout alone: a top folder holding maps/, progs/ or pak0.pak is a game folder and goes as it is; loose
// maps at the top or under maps/ go to id1/maps with the files beside them; any other layout is an error that
// asks the player.
TInstallPlan PlanUnknownZip(const TZipArchive& zip, const QString& quakeFolder);

// PlanRelease for entries from elsewhere (a record's files list when the zip is not at hand), with letter case
// looked up through folderCase; ZipIndex is then the index in entries.
TInstallPlan PlanReleaseEntries(const TRelease& release, const QVector<TZipEntry>& entries, TFolderCase& folderCase);
