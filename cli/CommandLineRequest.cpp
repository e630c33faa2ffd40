#include "cli/CommandLineRequest.h"

#include "vocabulary/AsciiCase.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QStringView>

#include <cstddef>
#include <utility>

namespace {

using TAction = TCommandLineAction;

// The options that choose what the start does. Only --list-maps takes a value, and may go without.
const std::pair<QLatin1String, TAction> kActionOptions[] = {
    {QLatin1String("--help"), TAction::Help},
    {QLatin1String("--version"), TAction::Version},
    {QLatin1String("--run"), TAction::Run},
    {QLatin1String("--list-games"), TAction::ListGames},
    {QLatin1String("--list-maps"), TAction::ListMaps},
};

// The overrides of one run that are texts; --skill is a number and read on its own.
const std::pair<QLatin1String, std::optional<QString> TRunOverrides::*> kTextOverrides[] = {
    {QLatin1String("--game"), &TRunOverrides::Game},
    {QLatin1String("--map"), &TRunOverrides::Map},
    {QLatin1String("--engine"), &TRunOverrides::Engine},
};
const QLatin1String kSkillOption("--skill");

// The file types a start opens, by the end of the file's name.
const std::pair<QStringView, TAction> kOpenedFiles[] = {
    {u".dem", TAction::OpenDemo},
    {u".bsp", TAction::OpenMap},
    {u".zip", TAction::OpenZip},
};

template <typename TValue, std::size_t Count>
const TValue* Lookup(const std::pair<QLatin1String, TValue> (&table)[Count], QStringView name)
{
    for (const auto& [key, value] : table) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// The action that opens the file, by its name's ending in any letter case; none for other files.
std::optional<TAction> OpeningAction(QStringView path)
{
    for (const auto& [suffix, action] : kOpenedFiles) {
        if (path.size() >= suffix.size() && SameTextIgnoringAsciiCase(path.right(suffix.size()), suffix))
            return action;
    }
    return std::nullopt;
}

std::optional<int> SkillNumber(QStringView text)
{
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'3')
        return text[0].unicode() - u'0';
    return std::nullopt;
}

QString Quoted(const QString& text)
{
    return u'\'' + text + u'\'';
}

TCommandLineRequest Refused(const QString& what)
{
    return {.Error = QCoreApplication::translate("CommandLine", "ostryx: %1; try 'ostryx --help'.").arg(what)};
}

}   // namespace

TCommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    TCommandLineRequest request;
    QString actionWord;   // the action as it was given, for messages
    QString firstOverride;   // the first override given, for the message when there is no --run
    std::optional<QString> listedGame;
    bool engineArgumentsGiven = false;
    TRunOverrides& overrides = request.Overrides;

    // Takes the action; the reason for refusing the command line when it already has one.
    const auto takeAction = [&](TAction action, const QString& word) -> QString {
        if (actionWord == word)
            return QCoreApplication::translate("CommandLine", "%1 is given twice").arg(word);
        if (!actionWord.isEmpty())
            return QCoreApplication::translate("CommandLine", "%1 and %2 cannot go together").arg(actionWord, word);
        request.Action = action;
        actionWord = word;
        return {};
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            overrides.EngineArguments = arguments.mid(i + 1);
            engineArgumentsGiven = true;
            break;
        }
        if (!argument.startsWith(u'-')) {
            const std::optional<TAction> opening = OpeningAction(argument);
            if (!opening)
                return Refused(
                    QCoreApplication::translate("CommandLine", "cannot open %1: Ostryx opens .dem, .bsp and .zip files")
                        .arg(Quoted(argument)));
            if (const QString clash = takeAction(*opening, Quoted(argument)); !clash.isEmpty())
                return Refused(clash);
            request.File = argument;
            continue;
        }

        // "--name=value" carries its value, which may then begin with '-'; otherwise the value is the next argument
        // unless that one looks like an option.
        const qsizetype equals = argument.startsWith(u"--") ? argument.indexOf(u'=') : -1;
        const QString name = equals < 0 ? argument : argument.left(equals);
        const auto takeValue = [&]() -> std::optional<QString> {
            if (equals >= 0)
                return argument.mid(equals + 1);
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
                return arguments[++i];
            return std::nullopt;
        };

        if (const TAction* action = Lookup(kActionOptions, name)) {
            if (const QString clash = takeAction(*action, name); !clash.isEmpty())
                return Refused(clash);
            if (*action == TAction::ListMaps) {
                listedGame = takeValue();
                if (listedGame && listedGame->isEmpty())
                    return Refused(QCoreApplication::translate("CommandLine", "%1 got an empty game").arg(name));
            } else if (equals >= 0) {
                return Refused(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(name));
            }
            continue;
        }

        const auto textOverride = Lookup(kTextOverrides, name);
        if (!textOverride && name != kSkillOption)
            return Refused(QCoreApplication::translate("CommandLine", "unknown option %1").arg(Quoted(name)));
        const QString value = takeValue().value_or(QString());
        if (value.isEmpty())
            return Refused(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
        if (textOverride) {
            std::optional<QString>& slot = overrides.*(*textOverride);
            if (slot)
                return Refused(QCoreApplication::translate("CommandLine", "%1 is given twice").arg(name));
            slot = value;
        } else {
            if (overrides.Skill)
                return Refused(QCoreApplication::translate("CommandLine", "%1 is given twice").arg(name));
            overrides.Skill = SkillNumber(value);
            if (!overrides.Skill)
                return Refused(QCoreApplication::translate("CommandLine", "%1 takes 0, 1, 2 or 3, not %2")
                                   .arg(name, Quoted(value)));
        }
        if (firstOverride.isEmpty())
            firstOverride = name;
    }

    if (request.Action != TAction::Run) {
        if (!firstOverride.isEmpty())
            return Refused(QCoreApplication::translate("CommandLine", "%1 needs --run").arg(firstOverride));
        if (engineArgumentsGiven)
            return Refused(QCoreApplication::translate("CommandLine", "%1 needs --run").arg(QStringLiteral("'--'")));
    }
    if (request.Action == TAction::ListMaps)
        request.ListedGame = listedGame;
    return request;
}
