/*
 * Builds the argument list and the description that the shortcuts of both platforms carry.
 */
#include "cli/Shortcut.h"

#include <QCoreApplication>

QStringList ShortcutArguments(const QString& game, const QString& map, int skill, const QString& engine)
{
    QStringList arguments{QStringLiteral("--run")};
    // The "=" form takes any value, one that begins with '-' too.
    if (!game.isEmpty())
        arguments << QStringLiteral("--game=") + game;
    // ParseCommandLine refuses empty values, so an empty text is left out instead of passed as
    // "--map=".
    if (!map.isEmpty())
        arguments << QStringLiteral("--map=") + map;
    // 0 is a real skill, hence a negative number for none.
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
