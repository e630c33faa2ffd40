#pragma once
// What the platform parts of the installation finder share: the list of found installations, filled from
// candidate folders and from the files of the programs that name them.

#include "filesystem/FolderListing.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <set>

class TFoundInstallations {
public:
    // Takes the folder when it holds the game (id1/pak0.pak or QuakeEX.kpf, letters A to Z compared without case)
    // and is not yet taken under this or another path.
    void Consider(const QString& folder);
    // Considers every Quake folder of the Steam installation at steamRoot.
    void ConsiderSteam(const QString& steamRoot);
    // Considers the text field of every object in the array list at the top of the JSON file, as the game
    // launchers list what they installed.
    void ConsiderJsonList(const QString& file, QStringView list, QStringView field);

    const QStringList& Folders() const { return FFolders; }

private:
    QStringList FFolders;
    std::set<TFolderId> FTaken;
};
