#include "filesystem/FileSystem.h"

#include <windows.h>

namespace {

DWORD Attributes(const QString& path)
{
    // A zero character would silently cut the path short.
    if (path.contains(QChar(u'\0')))
        return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
}

}   // namespace

QChar PathSeparator()
{
    return u'\\';
}

bool FolderExists(const QString& path)
{
    const DWORD attributes = Attributes(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so without the first
    // test a missing path would pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileExists(const QString& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The attributes are the entry's own: a link is not followed.
bool EntryExists(const QString& path)
{
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}

bool SyncFolder(const QString&)
{
    return true;
}
