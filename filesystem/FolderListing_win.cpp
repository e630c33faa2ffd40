/*
 * Lists folders on Windows by path. A constructor stores the path, and ReadEntries then takes the
 * folder's identity, collects its entries and sorts them before it marks the listing as read. No
 * handle outlives that step, so opening an entry or listing a subfolder builds a new path from the
 * stored one. Kinds are settled while listing, and KindOf only looks them up.
 */
#include "filesystem/FolderListing.h"

#include "filesystem/FileSystem.h"

#include "filesystem/ReadOnlyFile.h"

#include <windows.h>

struct TFolderListing::TNative {
    QString Path;
};

void TFolderListing::TNativeDeleter::operator()(TNative* native) const
{
    delete native;
}

namespace {

// Volume serial number and file index; a junction leads to the identity of its target.
bool ReadFolderId(const QString& path, TFolderId& id)
{
    // A zero character would silently cut the path short.
    if (path.contains(QChar(u'\0')))
        return false;
    // Windows opens a folder as a handle only with FILE_FLAG_BACKUP_SEMANTICS; reading attributes
    // is all the access the identity needs.
    const HANDLE folder = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(folder, &information) != 0;
    CloseHandle(folder);
    if (known) {
        // The high half is widened before the shift, which would overflow in 32 bits: high 1 and
        // low 2 give 0x100000002.
        id = TFolderId{information.dwVolumeSerialNumber,
                       (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    }
    return known;
}

}   // namespace

TFolderListing::TFolderListing(const QString& path) : FNative(new TNative{path})
{
    ReadEntries();
}

TFolderListing::TFolderListing(const TFolderListing& parent, std::size_t entry)
    : FNative(new TNative{JoinPath(parent.FNative->Path, parent.Name(entry))})
{
    ReadEntries();
}

void TFolderListing::ReadEntries()
{
    // Returning here or at the failed search leaves FListed false and no entries.
    if (!ReadFolderId(FNative->Path, FId))
        return;
    const QString pattern = JoinPath(FNative->Path, QStringLiteral("*.*"));
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(reinterpret_cast<LPCWSTR>(pattern.utf16()), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name == u"." || name == u"..")
            continue;
        const QByteArray utf8 = name.toUtf8();
        // AddEntry copies the bytes into FNames, so utf8 may go at the end of each round.
        AddEntry(std::string_view(utf8.constData(), std::size_t(utf8.size())),
                 (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TKind::Folder : TKind::File);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Find does a binary search and relies on this order.
    SortEntries();
    FListed = true;
}

TFolderListing::TKind TFolderListing::KindOf(std::size_t entry) const
{
    return FEntries[entry].Kind;
}

bool TFolderListing::OpenForReading(std::size_t entry, TReadOnlyFile& file) const
{
    return file.Open(JoinPath(FNative->Path, Name(entry)));
}
