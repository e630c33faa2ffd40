#include "launch/CommandLine.h"

#include "launch/ConsoleNames.h"

#include "vocabulary/ArgumentSplit.h"
#include "vocabulary/BuiltInEntries.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// A folder or map name with a blank is shown in quotes, as a player would type it to keep it one argument.
QString ShownName(const QString& name)
{
    return name.contains(QLatin1Char(' ')) ? QLatin1Char('"') + name + QLatin1Char('"') : name;
}

// Builds the arguments and the shown line side by side, so that each piece is decided once.
class TCommandBuilder {
public:
    explicit TCommandBuilder(const QString& engine) : FShown(EngineFileName(engine)) {}

    void Switch(const QString& name)
    {
        FArguments << name;
        FShown += QLatin1Char(' ') + name;
    }
    void Value(const QString& name, const QString& value, const QString& shownValue)
    {
        Switch(name);
        Argument(value, shownValue);
    }
    void Argument(const QString& value, const QString& shownValue)
    {
        FArguments << value;
        FShown += QLatin1Char(' ') + shownValue;
    }
    // The extra arguments are shown as typed, blanks and all.
    void Typed(const QString& text)
    {
        FArguments << SplitArguments(text);
        FShown += QLatin1Char(' ') + text;
    }

    QStringList TakeArguments() { return std::move(FArguments); }
    QString Shown() const { return TrimBelow33(FShown); }

private:
    QStringList FArguments;
    QString FShown;
};

// The refusal for the first name passed that the console would misread, in the order the player chose them.
QString RefusalOf(const TCommandChoices& c)
{
    std::vector<std::pair<TConsoleName, QString>> names;
    if (!c.Game.isEmpty())
        names.emplace_back(TConsoleName::Game, c.Game);
    if (!c.Load.isEmpty()) {
        names.emplace_back(TConsoleName::Save, c.Load);
    } else if (!c.PlayDemo.isEmpty()) {
        names.emplace_back(TConsoleName::Demo, c.PlayDemo);
    } else if (!c.Map.isEmpty()) {
        names.emplace_back(TConsoleName::Map, c.Map);
        if (!c.Record.isEmpty())
            names.emplace_back(TConsoleName::Demo, c.Record);
    }
    for (const auto& [kind, name] : names) {
        if (QString refusal = ConsoleNameRefusal(kind, name); !refusal.isEmpty())
            return refusal;
    }
    return QString();
}

}   // namespace

QString EngineFileName(const QString& engineText)
{
    const qsizetype lastSeparator =
        std::max({engineText.lastIndexOf(QLatin1Char('\\')), engineText.lastIndexOf(QLatin1Char('/')),
                  engineText.lastIndexOf(QLatin1Char(':'))});
    return engineText.mid(lastSeparator + 1);
}

TEngineCommand ComposeCommand(const TCommandChoices& c)
{
    TCommandBuilder command(c.Engine);
    if (c.Hipnotic)
        command.Switch(QStringLiteral("-hipnotic"));
    if (c.Rogue)
        command.Switch(QStringLiteral("-rogue"));
    if (c.Quoth)
        command.Switch(QStringLiteral("-quoth"));
    if (c.Nehahra)
        command.Switch(QStringLiteral("-nehahra"));
    if (!c.Game.isEmpty())
        command.Value(QStringLiteral("-game"), c.Game, ShownName(c.Game));
    if (c.Mode == BuiltInEntry::kDesktopMode) {
        command.Value(QStringLiteral("-width"), QString::number(c.DesktopWidth), QString::number(c.DesktopWidth));
        command.Value(QStringLiteral("-height"), QString::number(c.DesktopHeight), QString::number(c.DesktopHeight));
    } else if (!c.Mode.isEmpty() && c.Mode != BuiltInEntry::kDefaultMode) {
        // A typed mode is the width, neither checked nor trimmed.
        command.Value(QStringLiteral("-width"), c.Mode, c.Mode);
    }
    if (c.Bpp32)
        command.Value(QStringLiteral("-bpp"), QStringLiteral("32"), QStringLiteral("32"));
    if (c.Window)
        command.Switch(QStringLiteral("-window"));
    if (!c.Arguments.isEmpty())
        command.Typed(c.Arguments);
    // Index 0 is "Default"; the engine's skills start at "Easy", index 1.
    if (c.Skill > 0) {
        const QString skill = QString::number(c.Skill - 1);
        command.Value(QStringLiteral("+skill"), skill, skill);
    }
    if (!c.Load.isEmpty()) {
        command.Value(QStringLiteral("+load"), c.Load, ShownName(c.Load));
    } else if (!c.PlayDemo.isEmpty()) {
        command.Value(QStringLiteral("+playdemo"), c.PlayDemo, ShownName(c.PlayDemo));
    } else if (!c.Record.isEmpty() && !c.Map.isEmpty()) {
        command.Value(QStringLiteral("+record"), c.Record, ShownName(c.Record));
        command.Argument(c.Map, ShownName(c.Map));
    } else if (!c.Map.isEmpty()) {
        command.Value(QStringLiteral("+map"), c.Map, ShownName(c.Map));
    }
    return TEngineCommand{c.Engine, command.TakeArguments(), command.Shown(), RefusalOf(c)};
}
