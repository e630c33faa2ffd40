#include "filesystem/FileSystem.h"

QString JoinPath(const QString& dir, const QString& name)
{
    // One allocation: every file of a listing is joined so.
    QString joined;
    joined.reserve(dir.size() + 1 + name.size());
    joined.append(dir).append(PathSeparator()).append(name);
    return joined;
}

QString PathAsPasted(const QString& text)
{
    QString path = text.trimmed();
    // A lone quote both starts and ends the text; the size test keeps it from being sliced.
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.sliced(1, path.size() - 2);
    return path;
}
