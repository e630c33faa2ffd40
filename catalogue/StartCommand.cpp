#include "catalogue/StartCommand.h"

#include "catalogue/RecordText.h"
#include "catalogue/SafeNames.h"

#include "vocabulary/ArgumentSplit.h"
#include "vocabulary/AsciiCase.h"

namespace {

// Far above any heap an engine takes (in KiB): longer digits are no size but a fault.
constexpr qint64 LargestHeapSize = 1 << 30;

// A folder the zip's files are placed in, as its first part names it; empty for the base game or no safe name.
QString GameFolderOfBase(QStringView base)
{
    if (base.startsWith(u"{base}"))
        base = base.mid(6);
    QStringList parts = base.toString().split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || !IsSafeQuakePath(parts.first()) || SameTextIgnoringAsciiCase(parts.first(), u"id1"))
        return QString();
    return parts.first();
}

// The folder after -game without separators at its end, when it is a safe Quake path; empty otherwise.
QString GameFolderOfPath(const QString& folder)
{
    QString withoutEnd = folder;
    while (withoutEnd.endsWith(u'/'))
        withoutEnd.chop(1);
    return IsSafeQuakePath(withoutEnd) ? withoutEnd : QString();
}

QString ShownWord(const QString& word)
{
    return word.isEmpty() || word.contains(u' ') ? u'"' + word + u'"' : word;
}

}   // namespace

TReleaseStart ReleaseStartArguments(const TRelease& release)
{
    TReleaseStart start;
    QStringList switches, ignored;
    const QStringList words = SplitArguments(release.CommandLine);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = LowerAsciiLetters(words[i]);
        const bool hasValue = i + 1 < words.size();
        if (word == u"-game" && hasValue && start.GameFolder.isEmpty() && !GameFolderOfPath(words[i + 1]).isEmpty()) {
            start.GameFolder = GameFolderOfPath(words[++i]);
        } else if (word == u"-heapsize" && hasValue && !switches.contains(word) &&
                   DecimalCount(words[i + 1], LargestHeapSize)) {
            switches << word << words[++i];
        } else if (word == u"-hipnotic" || word == u"-rogue" || word == u"-quoth" || word == u"-nehahra") {
            if (!switches.contains(word))
                switches << word;
        } else {
            ignored << ShownWord(words[i]);
        }
    }
    if (start.GameFolder.isEmpty())
        start.GameFolder = GameFolderOfBase(release.ZipBaseDir.isEmpty() ? release.ExtractBase : release.ZipBaseDir);
    if (!start.GameFolder.isEmpty())
        start.Arguments << QStringLiteral("-game") << start.GameFolder;
    start.Arguments << switches;
    start.Ignored = ignored.join(u' ');
    return start;
}

QStringList ReleaseStartMaps(const TRelease& release)
{
    QStringList maps;
    for (const QString& map : release.StartMaps) {
        if (IsSafeQuakePath(map) && !maps.contains(map))
            maps << map;
    }
    if (maps.isEmpty()) {
        QString name = release.FileName;
        if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            name.chop(4);
        if (IsSafeQuakePath(name))
            maps << name;
    }
    return maps;
}
