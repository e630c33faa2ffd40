#include "filesystem/FileSystem.h"

QString JoinPath(const QString& dir, const QString& name)
{
    return dir + PathSeparator() + name;
}
