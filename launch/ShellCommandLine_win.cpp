#include "launch/ProcessStart.h"

#include <QDir>

#include <utility>

namespace {

// Writes a command line for cmd.exe's prompt that reaches the program's C runtime as the arguments it was given.
// cmd.exe reads the line first: it toggles its own quoting at every double quote, takes & | < > ( ) ^ outside its
// quotes as commands, and expands %name% wherever it stands, within quotes too, when a variable of that name exists.
// So every such character is written within cmd.exe's quotes, and every percent sign right after a double quote:
// any %...% then names a variable ending in a double quote, which none does. The double quotes this inserts toggle
// the C runtime's quoting as well, which only decides where blanks and tabs split, and the writer follows both.
// What no line can carry: a line break in an argument ends the line; where delayed expansion is on (it is off
// unless the registry switches it on) !name! expands; and a batch file reads its arguments a second time as it
// runs, where an argument holding a double quote or a percent sign may break out (ExecuteAndWait refuses those).
class TCmdLineWriter {
public:
    // The program's path: the C runtime takes the first word of the line without backslash escapes.
    void Program(const QString& path) { Word(path, false); }
    void Argument(const QString& argument)
    {
        FLine += u' ';
        if (argument.isEmpty())
            FLine += QStringLiteral("\"\"");
        else
            Word(argument, true);
    }
    QString Line() const { return FLine; }

private:
    static bool IsCmdSpecial(QChar c) { return QStringView(u"&|<>()^").contains(c); }

    // Backslashes waiting for the next character: before a double quote the C runtime takes two for one.
    void Backslashes(qsizetype count, bool beforeQuote)
    {
        FLine += QString(beforeQuote && FEscapes ? 2 * count : count, u'\\');
    }
    // A double quote that toggles both quotings.
    void Quote(qsizetype backslashes)
    {
        Backslashes(backslashes, true);
        FLine += u'"';
        FCmdQuoted = !FCmdQuoted;
        FRuntimeQuoted = !FRuntimeQuoted;
    }

    void Word(const QString& text, bool escapes)
    {
        FEscapes = escapes;
        qsizetype backslashes = 0;
        if (!escapes)
            Quote(0);
        for (const QChar c : text) {
            if (c == u'\\' && escapes) {
                ++backslashes;
            } else if (c == u'"') {
                // The C runtime's literal double quote; cmd.exe toggles its quoting at it all the same.
                Backslashes(backslashes, true);
                FLine += QStringLiteral("\\\"");
                FCmdQuoted = !FCmdQuoted;
                backslashes = 0;
            } else if (c == u'%' || ((c == u' ' || c == u'\t') && !FRuntimeQuoted) ||
                       (IsCmdSpecial(c) && !FCmdQuoted)) {
                Quote(std::exchange(backslashes, 0));
                FLine += c;
            } else {
                Backslashes(std::exchange(backslashes, 0), false);
                FLine += c;
            }
        }
        if (FRuntimeQuoted)
            Quote(std::exchange(backslashes, 0));
        Backslashes(backslashes, false);
    }

    QString FLine;
    bool FCmdQuoted = false, FRuntimeQuoted = false, FEscapes = true;
};

}   // namespace

QString ShellCommandLine(const TStart& start)
{
    const QString file = ProgramFile(start);
    TCmdLineWriter writer;
    writer.Program(file.isEmpty() ? start.Program : QDir::toNativeSeparators(file));
    for (const QString& argument : start.Arguments)
        writer.Argument(argument);
    return writer.Line();
}
