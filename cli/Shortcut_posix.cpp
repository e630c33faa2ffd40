#include "cli/Shortcut.h"

#include "filesystem/AtomicSave.h"

#include <QDir>
#include <QIODevice>
#include <QStandardPaths>

namespace {

// An argument of Exec: in double quotes when it holds a reserved character, with '"', '`', '$' and '\' escaped
// inside them; '%' doubled everywhere, as field codes begin with it.
QString ExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    const bool quote =
        text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return reserved.contains(c); });
    if (!quote)
        return text;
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

QString FileNameOf(const QString& name)
{
    QString file = QStringLiteral("ostryx-");
    for (QChar c : name.toLower())
        file += c.isLetterOrNumber() && c.unicode() < 128 ? c : u'-';
    return file + QStringLiteral(".desktop");
}

}   // namespace

QString DesktopEntryText(const TShortcut& shortcut)
{
    QStringList exec{ExecArgument(shortcut.Program)};
    for (const QString& argument : shortcut.Arguments)
        exec << ExecArgument(argument);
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

QString CreateShortcut(const TShortcut& shortcut, const QString& folder)
{
    QDir().mkpath(folder);
    QString path = QDir(folder).filePath(FileNameOf(shortcut.Name));
    const QByteArray text = DesktopEntryText(shortcut).toUtf8();
    SaveFileAtomically(path, [&](QIODevice& device) { device.write(text); });
    return path;
}

QString ShortcutFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("applications"));
}
