/*
 * Guesses targets from the shape of the zip when no record places its files. One pass over the
 * paths finds the game folders, a second looks for loose maps, and only then is each path placed,
 * because the target of one file depends on what lies beside it. The first path that fits no case
 * ends the work with an error.
 */
#include "install/EntryPlacement.h"

#include "install/EntryPath.h"
#include "vocabulary/AsciiCase.h"

#include <QCoreApplication>
#include <QHash>

namespace {

bool Is(QStringView text, QStringView asciiName)
{
    return SameTextIgnoringAsciiCase(text, asciiName);
}

bool IsMapFile(QStringView name)
{
    return name.endsWith(u".bsp", Qt::CaseInsensitive);
}

// The top folders that hold what a game folder holds, by their folded names, with their spelling in the zip.
QHash<QString, QString> GameFolders(const QStringList& paths)
{
    QHash<QString, QString> folders;
    for (const QString& path : paths) {
        const QStringList parts = path.split(u'/');
        // Three parts are needed for a file inside the folder: quoth/maps/x.bsp counts, a plain
        // file quoth/maps does not.
        const bool holdsFolder = parts.size() >= 3 && (Is(parts[1], u"maps") || Is(parts[1], u"progs"));
        const bool holdsPak = parts.size() == 2 && Is(parts[1], u"pak0.pak");
        // Two spellings of one folder share a key, and the later spelling stays.
        if (holdsFolder || holdsPak)
            folders.insert(FoldedPath(parts[0]), parts[0]);
    }
    return folders;
}

}   // namespace

TPlacement PlaceByLayout(const QStringList& paths, bool isMapRelease)
{
    const QHash<QString, QString> gameFolders = GameFolders(paths);
    bool hasLooseMaps = false;
    for (const QString& path : paths) {
        const qsizetype slash = path.indexOf(u'/');
        hasLooseMaps = hasLooseMaps || (slash < 0 ? IsMapFile(path) : Is(QStringView(path).left(slash), u"maps"));
    }

    TPlacement placement;
    for (const QString& path : paths) {
        const qsizetype slash = path.indexOf(u'/');
        const QString top = path.left(slash);
        QString target;
        // The order of the cases decides: a loose file goes beside loose maps even when the zip
        // also has a game folder. A map release with x.bsp and sound/a.wav gives id1/maps/x.bsp
        // and id1/sound/a.wav.
        if (slash >= 0 && gameFolders.contains(FoldedPath(top)))
            target = path;
        else if (slash < 0 && hasLooseMaps)
            target = QStringLiteral("id1/maps/") + path;   // a readme beside the maps goes with them
        else if (slash < 0 && gameFolders.size() == 1)
            target = *gameFolders.cbegin() + u'/' + path;
        else if (slash >= 0 && (Is(top, u"maps") || (isMapRelease && hasLooseMaps)))
            target = QStringLiteral("id1/") + path;   // maps, or a map's own models, sounds or textures
        else {
            placement.Error = QCoreApplication::translate(
                                  "Install", "Ostryx cannot tell where the zip's file \"%1\" goes: it is neither in "
                                             "a game folder (one holding maps, progs or pak0.pak) nor a map. Place "
                                             "the zip's files by hand.")
                                  .arg(path);
            return placement;
        }
        // One target for each path, in the same order, as Finish pairs them by position.
        placement.Targets.append(target);
    }
    return placement;
}
