#pragma once
// Splitting a text into the arguments a program receives: the player's extra arguments and a catalogue record's
// command line are read by the same rule.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

// The extra arguments as the engine receives them, by one rule on every platform, that of the Windows C runtime:
// blanks and tabs outside double quotes separate arguments; a double quote begins or ends a quoted part and is not
// itself kept, so "a b"c is the one argument a bc and "" an empty one; backslashes are kept as typed (C:\Quake\id1)
// unless a double quote follows them: then each pair of them stands for one backslash, and an odd one left over
// makes the quote a character of the argument (\" is a double quote, "C:\Dir\\" the folder C:\Dir\); a quote
// left open runs to the end.
inline QStringList SplitArguments(QStringView text)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false;   // an argument has begun, perhaps with an empty quoted part
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            // Backslashes are themselves unless a double quote follows them: then each pair stands for one, and an
            // odd one left over makes the quote a character of the argument.
            qsizetype backslashes = 0;
            while (i < text.size() && text[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            const bool beforeQuote = i < text.size() && text[i] == u'"';
            argument += QString(beforeQuote ? backslashes / 2 : backslashes, u'\\');
            inArgument = true;
            if (beforeQuote && backslashes % 2 == 1)
                argument += u'"';
            else if (beforeQuote)
                quoted = !quoted;
            else
                --i;   // the character after the backslashes is looked at on its own
        } else if (c == u'"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            if (inArgument)
                arguments << std::exchange(argument, QString());
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments << argument;
    return arguments;
}
