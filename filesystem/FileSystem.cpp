/*
 * Builds and tidies paths as plain text, without touching the disk.
 */
#include "filesystem/FileSystem.h"

QString JoinPath(const QString& dir, const QString& name)
{
    return dir + PathSeparator() + name;
}

QString PathAsPasted(const QString& text)
{
    QString path = text.trimmed();
    // A lone quote both starts and ends the text; the size test keeps it from being sliced.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.sliced(1, path.size() - 2);
    return path;
}
