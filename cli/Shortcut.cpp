/*
 * Builds the argument list that makes a shortcut repeat a choice, and finds the file in a folder
 * where that shortcut may be written. ShortcutPlace tries numbered file names and reads back what
 * is already there; CreateShortcut writes only when that place is not taken. File names, reading
 * and writing come from the platform's own functions.
 */
#include "cli/Shortcut.h"

#include "filesystem/FileSystem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// What names the choice's game and map among a shortcut's arguments.
QStringList GameAndMap(const QStringList& arguments)
{
    QStringList named;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--game=")) || argument.startsWith(QLatin1String("--map=")))
            named << argument;
    }
    return named;
}

}   // namespace

QStringList ShortcutArguments(const QString& game, const QString& map, int skill, const QString& engine)
{
    QStringList arguments{QStringLiteral("--run")};
    // The "=" form takes any value, one that begins with '-' too.
    if (!game.isEmpty())
        arguments << QStringLiteral("--game=") + game;
    if (!map.isEmpty())
        arguments << QStringLiteral("--map=") + map;
    if (skill >= 0)
        arguments << QStringLiteral("--skill=") + QString::number(skill);
    if (!engine.isEmpty())
        arguments << QStringLiteral("--engine=") + engine;
    return arguments;
}

QString ShortcutComment()
{
    return QCoreApplication::translate("Shortcut", "Starts Quake with this choice through Ostryx");
}

TShortcutPlace ShortcutPlace(const TShortcut& shortcut, const QString& folder)
{
    // Ends at the latest one past the number of files in the folder.
    for (int number = 1;; ++number) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(ShortcutFileName(shortcut.Name, number)));
        if (!EntryExists(path))
            return {path, false};
        const std::optional<QStringList> arguments = ShortcutArgumentsAt(path);
        // Skill and engine are left out of the comparison: with --game=ad --map=start --skill=1 on
        // file, the same choice at skill 2 stops here with Taken true, while another map goes on
        // to the next number, as does a file that cannot be read.
        if (arguments && GameAndMap(*arguments) == GameAndMap(shortcut.Arguments))
            return {path, *arguments != shortcut.Arguments};
    }
}

QString CreateShortcut(const TShortcut& shortcut, const QString& folder)
{
    const TShortcutPlace place = ShortcutPlace(shortcut, folder);
    if (place.Taken)
        return QString();
    WriteShortcut(shortcut, place.Path);
    return place.Path;
}
