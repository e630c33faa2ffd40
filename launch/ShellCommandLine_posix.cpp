#include "launch/ProcessStart.h"

#include <algorithm>

namespace {

// Characters sh takes as they are anywhere in a word; a word with any other, or an empty one, is single-quoted.
bool IsPlainForShell(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"_-+./,:@%").contains(c);
}

// Within single quotes sh takes every character as it is but the single quote itself, which is written by closing
// the quotes, an escaped quote and opening them again.
QString ShellWord(const QString& text)
{
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), IsPlainForShell))
        return text;
    QString word = text;
    word.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + word + u'\'';
}

}   // namespace

QString ShellCommandLine(const TStart& start)
{
    const QString file = ProgramFile(start);
    QString commandLine = ShellWord(file.isEmpty() ? start.Program : file);
    for (const QString& argument : start.Arguments)
        commandLine += u' ' + ShellWord(argument);
    return commandLine;
}
