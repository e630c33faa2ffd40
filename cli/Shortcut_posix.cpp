/*
 * Writes and reads shortcuts as desktop entry files. Arguments pass through two layers:
 * ExecArgument quotes each for the command line, then StringValue escapes the joined line for the
 * file; reading undoes them in reverse order, UnescapedValue first and ExecArguments after. The
 * two directions must stay matched, since ShortcutPlace compares arguments read back from a file
 * with the ones about to be written.
 */
#include "cli/Shortcut.h"

#include "filesystem/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

// An argument of Exec: in double quotes when it holds a reserved character, with '"', '`', '$' and '\' escaped
// inside them; '%' doubled everywhere, as field codes begin with it.
QString ExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    // An empty argument needs quotes too, or it would vanish between the blanks of the joined
    // line.
    const bool quote =
        text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return reserved.contains(c); });
    if (!quote)
        return text;
    // The argument a $b becomes "a \$b" here, and StringValue then doubles the backslash, so the
    // file holds "a \\$b".
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// A value of the string type: backslashes, line breaks and tabs escaped.
QString StringValue(const QString& value)
{
    QString escaped;
    for (QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

// The reverse of StringValue.
QString UnescapedValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (const QChar escaped = value[++i]; escaped.unicode()) {
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u's':
            text += u' ';
            break;
        // Covers the doubled backslash; an unknown escape loses its backslash and keeps its
        // character.
        default:
            text += escaped;
        }
    }
    return text;
}

// The arguments of an Exec value as ExecArgument writes them: blanks separate, double quotes group with '"', '`',
// '$' and '\\' escaped inside them, and "%%" is '%'.
QStringList ExecArguments(const QString& exec)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // A backslash before any other character is plain text and stays.
            if (c == u'\\' && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1]))
                argument += exec[++i];
            else if (c == u'"')
                quoted = false;
            else
                argument += c;
        } else if (c == u' ') {
            if (inArgument)
                arguments << std::exchange(argument, QString());
            inArgument = false;
        } else {
            // Set before the quote is looked at, so that "" counts as an argument though it adds
            // no characters.
            inArgument = true;
            if (c == u'"')
                quoted = true;
            else
                argument += c;
        }
    }
    if (inArgument)
        arguments << argument;
    for (QString& each : arguments)
        each.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// A desktop entry of ours is a few hundred bytes; more is none of ours.
constexpr qint64 kShortcutBytesRead = qint64{64} * 1024;

}   // namespace

QString DesktopEntryText(const TShortcut& shortcut)
{
    QStringList exec{ExecArgument(shortcut.Program)};
    for (const QString& argument : shortcut.Arguments)
        exec << ExecArgument(argument);
    // The three values go in through one arg call, which replaces the markers in a single pass;
    // chained calls would also replace a %2 that stands in the name or the arguments.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=%2\n"
                          "Icon=ostryx\n"
                          "Exec=%3\n"
                          "Terminal=false\n"
                          "Categories=Game;ActionGame;\n")
        .arg(StringValue(shortcut.Name), StringValue(ShortcutComment()), StringValue(exec.join(u' ')));
}

QString ShortcutFileName(const QString& name, int number)
{
    QString file = QStringLiteral("ostryx-");
    // Works on whole code points, so that a letter outside the 16-bit range is tested and kept as
    // one. "Quake: ad, ad_start" gives ostryx-quake--ad--ad-start.desktop, and number 2 gives
    // ostryx-quake--ad--ad-start-2.desktop.
    for (const char32_t c : name.toLower().toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            file += QString::fromUcs4(&c, 1);
        else
            file += u'-';
    }
    if (number > 1)
        file += u'-' + QString::number(number);
    return file + QStringLiteral(".desktop");
}

std::optional<QStringList> ShortcutArgumentsAt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first line beginning with Exec= decides; later ones are not looked at.
    for (const QByteArray& line : file.read(kShortcutBytesRead).split('\n')) {
        if (line.startsWith("Exec=")) {
            QStringList arguments = ExecArguments(UnescapedValue(QString::fromUtf8(line.mid(5))));
            // Without even a program there is no command to compare; a program with no arguments
            // is different and returns an empty list.
            if (arguments.isEmpty())
                return std::nullopt;
            arguments.removeFirst();   // the program
            return arguments;
        }
    }
    return std::nullopt;
}

void WriteShortcut(const TShortcut& shortcut, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray text = DesktopEntryText(shortcut).toUtf8();
    SaveFileAtomically(path, [&](QIODevice& device) { device.write(text); });
}

QString ShortcutFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("applications"));
}
