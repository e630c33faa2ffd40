/*
 * Turns a zip's entry list into checked targets in the Quake folder. FilesOf filters the entry
 * names, a placement by record or by layout proposes a target for each file, and Finish checks
 * those proposals and settles their spelling. The placement's targets run parallel to the paths
 * FilesOf returned, so neither list may be reordered or thinned in between. An error at one stage
 * ends the plan with no entries.
 */
#include "install/InstallPlan.h"

#include "install/EntryPath.h"
#include "install/EntryPlacement.h"
#include "install/FolderCase.h"
#include "install/ProgramFile.h"

#include <QCoreApplication>
#include <QHash>

namespace {

bool IsMapType(const QString& type)
{
    return type == QLatin1String("map") || type == QLatin1String("speedmap") || type == QLatin1String("mapjam");
}

// The zip's files by their safe paths; folders are made as their files need them.
struct TZipFiles {
    // Parallel to Paths: Indexes[k] is the place in the zip's entry list of the file at Paths[k].
    QVector<int> Indexes;
    QStringList Paths;
    QString Error;
};

TZipFiles FilesOf(const QVector<TZipEntry>& entries)
{
    TZipFiles files;
    for (int index = 0; index < entries.size(); ++index) {
        const TZipEntry& entry = entries[index];
        // Links are refused before the name is looked at, whatever the name is.
        if (entry.IsLink) {
            files.Error = QCoreApplication::translate(
                              "Install", "The zip's entry \"%1\" is a symbolic link, which Ostryx does not install.")
                              .arg(entry.Name);
            return files;
        }
        const std::optional<QString> path = SafeRelativePath(entry.Name);
        if (!path) {
            files.Error = QCoreApplication::translate(
                              "Install", "The zip's entry \"%1\" would be written outside the Quake folder or under a "
                                         "name the system cannot hold.")
                              .arg(entry.Name);
            return files;
        }
        // Skipped entries make the two numberings differ: for the folder "maps/" followed by
        // "maps/a.bsp", Indexes is {1} while the path is at 0.
        if (entry.IsFolder || path->isEmpty())
            continue;
        files.Indexes.append(index);
        files.Paths.append(*path);
    }
    return files;
}

// "id1/maps/a.bsp" and "id1/progs/b.mdl" give "id1". A file with no folder, or a second top
// folder, gives an empty string. The comparison is exact, which relies on the targets having been
// spelled by folderCase already.
QString CommonTopFolder(const QVector<TPlacedEntry>& placed)
{
    QString top;
    for (const TPlacedEntry& entry : placed) {
        const qsizetype slash = entry.Target.indexOf(u'/');
        if (slash < 0)
            return QString();
        const QStringView folder = QStringView(entry.Target).left(slash);
        if (!top.isEmpty() && folder != top)
            return QString();
        top = folder.toString();
    }
    return top;
}

// Checks every target, gives it the letter case of what exists, and refuses two entries that would be one file
// or a file where another entry needs a folder.
TInstallPlan Finish(const QVector<TZipEntry>& entries, const TZipFiles& files, const TPlacement& placement,
                    TFolderCase& folderCase)
{
    TInstallPlan plan;
    // Clears what was gathered so far, so that a refused plan cannot be carried out in part.
    const auto refused = [&](const QString& error) {
        plan.Entries.clear();
        plan.SkippedPrograms.clear();
        plan.Error = error;
        return plan;
    };
    if (!placement.Error.isEmpty())
        return refused(placement.Error);
    QHash<QString, int> taken;   // the folded target and its entry
    for (qsizetype k = 0; k < files.Paths.size(); ++k) {
        // An empty target means the placement leaves this file out, which is no error.
        if (placement.Targets[k].isEmpty())
            continue;
        const QString& name = entries[files.Indexes[k]].Name;
        // FilesOf checked the name in the zip, but the placement may have put it under another
        // path, so the result is checked again.
        const std::optional<QString> target = SafeRelativePath(placement.Targets[k]);
        if (!target || target->isEmpty())
            return refused(
                QCoreApplication::translate(
                    "Install", "The catalogue puts the zip's entry \"%1\" at \"%2\", outside the Quake folder.")
                    .arg(name, placement.Targets[k]));
        const QString spelled = folderCase.Apply(*target);
        // Tested on the final spelling. A program file is left out without refusing the rest, and
        // since it never enters taken, it cannot clash with another entry.
        if (IsProgramFile(spelled)) {
            plan.SkippedPrograms.append(spelled);
            continue;
        }
        // Compared in folded form, so that two spellings of one path count as one file.
        const QString folded = FoldedPath(spelled);
        if (const auto other = taken.constFind(folded); other != taken.constEnd())
            return refused(QCoreApplication::translate(
                               "Install", "The zip's entries \"%1\" and \"%2\" would be the same file \"%3\".")
                               .arg(entries[*other].Name, name, spelled));
        taken.insert(folded, files.Indexes[k]);
        plan.Entries.append(TPlacedEntry{files.Indexes[k], spelled});
    }
    // Needs a second pass, because the file in the way may come later in the zip than the entry
    // needing the folder. With files "maps" and "maps/a.bsp", the prefix "maps" of the second is
    // found in taken.
    for (const TPlacedEntry& entry : plan.Entries) {
        const QString folded = FoldedPath(entry.Target);
        for (qsizetype slash = folded.indexOf(u'/'); slash >= 0; slash = folded.indexOf(u'/', slash + 1)) {
            if (const auto file = taken.constFind(folded.left(slash)); file != taken.constEnd())
                return refused(QCoreApplication::translate(
                                   "Install", "The zip's entry \"%1\" needs a folder where its entry \"%2\" is a file.")
                                   .arg(entries[entry.ZipIndex].Name, entries[*file].Name));
        }
    }
    // Also reached when there were files but each was left out by the placement or as a program.
    if (plan.Entries.isEmpty())
        return refused(QCoreApplication::translate("Install", "The zip holds no file to install."));
    plan.GameFolder = CommonTopFolder(plan.Entries);
    return plan;
}

}   // namespace

TInstallPlan PlanReleaseEntries(const TRelease& release, const QVector<TZipEntry>& entries, TFolderCase& folderCase)
{
    const TZipFiles files = FilesOf(entries);
    if (!files.Error.isEmpty())
        return TInstallPlan{{}, files.Error, {}, {}};
    const std::optional<TPlacement> byRecord = PlaceByRecord(release, files.Paths);
    // The layout decides only when the record yields no placement; a placement that carries an
    // error is kept, and Finish reports it.
    const TPlacement placement = byRecord ? *byRecord : PlaceByLayout(files.Paths, IsMapType(release.Type));
    return Finish(entries, files, placement, folderCase);
}

TInstallPlan PlanRelease(const TRelease& release, const TZipArchive& zip, const QString& quakeFolder)
{
    if (!zip.IsOpen())
        return TInstallPlan{{}, zip.Error(), {}, {}};
    // One lookup serves the whole plan, so its targets are spelled against the same folder.
    TFolderCase folderCase(quakeFolder);
    return PlanReleaseEntries(release, zip.Entries(), folderCase);
}

TInstallPlan PlanUnknownZip(const TZipArchive& zip, const QString& quakeFolder)
{
    if (!zip.IsOpen())
        return TInstallPlan{{}, zip.Error(), {}, {}};
    const TZipFiles files = FilesOf(zip.Entries());
    if (!files.Error.isEmpty())
        return TInstallPlan{{}, files.Error, {}, {}};
    TFolderCase folderCase(quakeFolder);
    // There is no release to give a type, so the zip is not treated as a map release.
    return Finish(zip.Entries(), files, PlaceByLayout(files.Paths, false), folderCase);
}
