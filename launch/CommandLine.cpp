#include "launch/CommandLine.h"

#include "launch/ConsoleNames.h"

#include "vocabulary/ArgumentSplit.h"
#include "vocabulary/BuiltInEntries.h"

#include <algorithm>
#include <utility>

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
    // A name the engine's console reads: the first that it would misread is the command's refusal.
    void Check(TConsoleName kind, const QString& name)
    {
        if (FRefusal.isEmpty())
            FRefusal = ConsoleNameRefusal(kind, name);
    }
    void Name(TConsoleName kind, const QString& option, const QString& name)
    {
        Check(kind, name);
        Value(option, name, ShownName(name));
    }

    QStringList TakeArguments() { return std::move(FArguments); }
    QString Shown() const { return TrimBelow33(FShown); }
    QString Refusal() const { return FRefusal; }

private:
    QStringList FArguments;
    QString FShown;
    QString FRefusal;
};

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
        command.Name(TConsoleName::Game, QStringLiteral("-game"), c.Game);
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
        command.Name(TConsoleName::Save, QStringLiteral("+load"), c.Load);
    } else if (!c.PlayDemo.isEmpty()) {
        command.Name(TConsoleName::Demo, QStringLiteral("+playdemo"), c.PlayDemo);
    } else if (!c.Record.isEmpty() && !c.Map.isEmpty()) {
        // The demo is named after the map, which the player chose: the map is named first.
        command.Check(TConsoleName::Map, c.Map);
        command.Name(TConsoleName::Demo, QStringLiteral("+record"), c.Record);
        command.Argument(c.Map, ShownName(c.Map));
    } else if (!c.Map.isEmpty()) {
        command.Name(TConsoleName::Map, QStringLiteral("+map"), c.Map);
    }
    return TEngineCommand{c.Engine, command.TakeArguments(), command.Shown(), command.Refusal()};
}
