/*
 * Checks a name bound for the engine's command line and words the refusal when it cannot be passed
 * on. The check picks a sentence with two open places, and only then are the kind of name and its
 * printable form filled in. An empty result means the name may pass, which is also what an empty
 * name gets. Nothing is kept between calls.
 */
#include "launch/ConsoleNames.h"

#include <QCoreApplication>

namespace {

QString Subject(TConsoleName kind)
{
    switch (kind) {
    case TConsoleName::Game:
        return QCoreApplication::translate("Launch", "The game name");
    case TConsoleName::Map:
        return QCoreApplication::translate("Launch", "The map name");
    case TConsoleName::Demo:
        return QCoreApplication::translate("Launch", "The demo name");
    case TConsoleName::Save:
        break;
    }
    // Save leaves the switch to end here, so the function returns a value on every path.
    return QCoreApplication::translate("Launch", "The save name");
}

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// The name as the sentence shows it: control characters would break the sentence's line, or reach a terminal as
// its commands.
QString ShownName(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        if (!IsControl(c))
            shown += c;
        else if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else
            shown += QLatin1String("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    }
    return shown;
}

// The reason, for the first character of the name the console would not read as part of it; empty for none.
QString Reason(const QString& name)
{
    if (name.startsWith(u'-'))
        return QCoreApplication::translate("Launch",
                                           "%1 \"%2\" begins with \"-\", which the engine would read as a switch of "
                                           "its own.");
    // The earliest offending character decides: "a+b;c" is refused for its "+", not its ";".
    for (const QChar c : name) {
        if (c == u';')
            return QCoreApplication::translate(
                "Launch", "%1 \"%2\" holds \";\", which the engine would read as a second command.");
        if (c == u'\n' || c == u'\r')
            return QCoreApplication::translate(
                "Launch", "%1 \"%2\" holds a line break, which the engine would read as a second command.");
        if (c == u'+')
            return QCoreApplication::translate(
                "Launch", "%1 \"%2\" holds \"+\", which the engine would read as the start of a second command.");
        if (c == u'"')
            return QCoreApplication::translate(
                "Launch", "%1 \"%2\" holds a double quote, which the engine would read as the end of the name.");
        // Comes after the line break test, because line breaks are control characters too and
        // would otherwise get this vaguer reason.
        if (IsControl(c))
            return QCoreApplication::translate(
                "Launch", "%1 \"%2\" holds a control character, which the engine would not read as part of the name.");
    }
    return QString();
}

}   // namespace

QString ConsoleNameRefusal(TConsoleName kind, const QString& name)
{
    const QString reason = Reason(name);
    // One arg call with both texts fills the places in a single pass, so a name that itself holds
    // "%1" is shown unchanged.
    return reason.isEmpty() ? reason : reason.arg(Subject(kind), ShownName(name));
}
