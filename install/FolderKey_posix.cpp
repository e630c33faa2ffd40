/*
 * Returns the path unchanged, so spellings differing in case stay distinct.
 */
#include "install/FolderKey.h"

QString FolderKey(const QString& canonicalPath)
{
    return canonicalPath;
}
