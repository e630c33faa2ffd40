#include "launch/CommandLine.h"

#include "vocabulary/BuiltInEntries.h"

#include <algorithm>

namespace {

// Blanks and control characters; only these are trimmed, unlike QString::trimmed, which also takes Unicode spaces.
bool IsBelow33(QChar c)
{
    return c.unicode() < 33;
}

QString TrimBelow33(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBelow33(text[begin]))
        ++begin;
    while (end > begin && IsBelow33(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString VideoModeSwitches(const TCommandChoices& c)
{
    if (c.Mode.isEmpty() || c.Mode == BuiltInEntry::kDefaultMode)
        return QString();
    if (c.Mode == BuiltInEntry::kDesktopMode)
        return QStringLiteral(" -width %1 -height %2").arg(c.DesktopWidth).arg(c.DesktopHeight);
    return QStringLiteral(" -width ") + c.Mode;
}

// A folder or map name with a blank would reach the engine as several words.
QString NameArgument(const QString& name)
{
    return name.contains(QLatin1Char(' ')) ? QLatin1Char('"') + name + QLatin1Char('"') : name;
}

QString MapSwitch(const QString& map)
{
    if (map.isEmpty())
        return QString();
    if (map == BuiltInEntry::kStart)
        return QStringLiteral(" +map start");
    return QStringLiteral(" +map ") + NameArgument(map);
}

// The built-in games decide the expansion switch themselves, as choosing them in the Games list does.
QString ExpansionSwitches(const TCommandChoices& c)
{
    using namespace BuiltInEntry;
    const bool hipnotic = c.Game == kHipnotic || (c.Hipnotic && c.Game != kId1 && c.Game != kRogue);
    const bool rogue = c.Game == kRogue || (c.Rogue && c.Game != kId1 && c.Game != kHipnotic);
    QString switches;
    if (hipnotic)
        switches += QStringLiteral(" -hipnotic");
    if (rogue)
        switches += QStringLiteral(" -rogue");
    return switches;
}

}   // namespace

QString EngineFileName(const QString& engineText)
{
    const qsizetype lastSeparator =
        std::max({engineText.lastIndexOf(QLatin1Char('\\')), engineText.lastIndexOf(QLatin1Char('/')),
                  engineText.lastIndexOf(QLatin1Char(':'))});
    return engineText.mid(lastSeparator + 1);
}

QString ComposeCommandLine(const TCommandChoices& c)
{
    QString line = EngineFileName(c.Engine) + ExpansionSwitches(c);
    // Entries in parentheses are the built-in choices, never a game folder to hand to the engine.
    if (!c.Game.isEmpty() && !c.Game.startsWith(QLatin1Char('(')))
        line += QStringLiteral(" -game ") + NameArgument(c.Game);
    line += VideoModeSwitches(c);
    if (c.Bpp32)
        line += QStringLiteral(" -bpp 32");
    if (c.Window)
        line += QStringLiteral(" -window");
    if (!c.Arguments.isEmpty())
        line += QLatin1Char(' ') + c.Arguments;
    // Index 0 is "Default"; the engine's skills start at "Easy", index 1.
    if (c.Skill > 0)
        line += QStringLiteral(" +skill ") + QString::number(c.Skill - 1);
    line += MapSwitch(c.Map);
    return TrimBelow33(line);
}

TProgramAndArguments SplitCommandLine(const QString& commandLine, const QString& engineFileName)
{
    const qsizetype nameLength = engineFileName.size();
    if (!engineFileName.isEmpty() && commandLine.startsWith(engineFileName) &&
        (commandLine.size() == nameLength || commandLine[nameLength] == QLatin1Char(' ')))
        return {engineFileName, commandLine.mid(nameLength + 1)};
    const qsizetype blank = commandLine.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), commandLine};
    return {commandLine.left(blank), commandLine.mid(blank + 1)};
}
