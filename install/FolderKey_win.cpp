#include "install/FolderKey.h"

QString FolderKey(const QString& canonicalPath)
{
    // NTFS keeps letter case but ignores it: "C:/Quake" and "c:/quake" are one folder.
    return canonicalPath.toCaseFolded();
}
