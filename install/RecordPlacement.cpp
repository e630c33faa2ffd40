#include "install/EntryPlacement.h"

#include <QCoreApplication>

namespace {

// A folder of the record ("{base}/id1/maps/", "/id1/maps/", "quoth"), relative to the Quake folder, or nothing
// when it holds a placeholder other than {base}.
std::optional<QString> RecordFolder(const QString& folder)
{
    QString relative = folder.trimmed();
    if (relative.startsWith(QLatin1String("{base}")))
        relative.remove(0, 6);
    if (relative.contains(u'{'))
        return std::nullopt;
    while (relative.startsWith(u'/') || relative.startsWith(u'\\'))
        relative.remove(0, 1);
    return relative;
}

QString Joined(const QString& folder, const QString& rest)
{
    if (folder.isEmpty() || rest.isEmpty() || folder.endsWith(u'/'))
        return folder + rest;
    return folder + u'/' + rest;
}

// The rule whose prefix is the longest to match the path ("/maps/" matches "maps/x.bsp", "/readme.txt" the file
// itself), and the rest of the path after it.
const TExtractRule* MatchingRule(const QVector<TExtractRule>& rules, const QString& path, QString& rest)
{
    const QString rooted = u'/' + path;
    const TExtractRule* best = nullptr;
    qsizetype bestLength = -1;
    for (const TExtractRule& rule : rules) {
        const QString prefix = rule.ZipPrefix.startsWith(u'/') ? rule.ZipPrefix : u'/' + rule.ZipPrefix;
        if (prefix.size() <= bestLength || !rooted.startsWith(prefix))
            continue;
        if (rooted.size() == prefix.size() || prefix.endsWith(u'/') || rooted[prefix.size()] == u'/') {
            best = &rule;
            bestLength = prefix.size();
        }
    }
    if (!best)
        return nullptr;
    rest = rooted.mid(bestLength);
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    // A rule for one file: a target folder receives it under its own name, another target is its new name.
    if (rest.isEmpty() && best->Target && best->Target->endsWith(u'/'))
        rest = path.mid(path.lastIndexOf(u'/') + 1);
    return best;
}

}   // namespace

std::optional<TPlacement> PlaceByRecord(const TRelease& release, const QStringList& paths)
{
    if (release.ExtractMapping.isEmpty() && release.ExtractBase.isEmpty() && release.ZipBaseDir.isEmpty())
        return std::nullopt;

    TPlacement placement;
    const auto notUnderstood = [&](const QString& folder) {
        placement.Error =
            QCoreApplication::translate("Install", "The catalogue's install folder \"%1\" is not understood.")
                .arg(folder);
        return placement;
    };
    // The more general instructions, for the files no mapping rule names.
    std::optional<QString> generalFolder;
    if (!release.ExtractBase.isEmpty()) {
        generalFolder = RecordFolder(release.ExtractBase);
        if (!generalFolder)
            return notUnderstood(release.ExtractBase);
    } else if (!release.ZipBaseDir.isEmpty()) {
        generalFolder = RecordFolder(release.ZipBaseDir);
        if (!generalFolder)
            return notUnderstood(release.ZipBaseDir);
    }

    for (const QString& path : paths) {
        QString rest;
        if (const TExtractRule* rule = MatchingRule(release.ExtractMapping, path, rest)) {
            if (!rule->Target) {
                placement.Targets.append(QString());
                continue;
            }
            const std::optional<QString> folder = RecordFolder(*rule->Target);
            if (!folder)
                return notUnderstood(*rule->Target);
            placement.Targets.append(Joined(*folder, rest));
        } else {
            // No rule names it: the extract folder or the zip base folder places it, a mapping alone leaves it out.
            placement.Targets.append(generalFolder ? Joined(*generalFolder, path) : QString());
        }
    }
    return placement;
}
