/*
 * Makes folder links and counts open handles by calling Windows directly. MakeFolderLink first
 * lets TryJunction make a junction from the bytes MountPointData lays out, then falls back to a
 * symbolic link, and puts both failure texts into one exception. OpenHandleCount stands apart and
 * filters the system-wide handle table down to this process.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>
#include <winternl.h>

namespace {

std::string ErrorText(const char* what, DWORD error)
{
    return std::string(what) + " fails with error " + std::to_string(error);
}

// Keeps only the low 16 bits of value; the buffer must already reach two bytes past at.
void Put16(std::vector<char>& buffer, std::size_t at, std::size_t value)
{
    const auto field = static_cast<std::uint16_t>(value);
    std::memcpy(buffer.data() + at, &field, sizeof field);
}

// The mount-point reparse data: tag, data length, reserved, then the offsets and lengths of the target's NT path
// and its printed form, then both names, each ended by a zero character.
std::vector<char> MountPointData(const QString& target)
{
    const QString printName = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    const QString substituteName = "\\??\\" + printName;
    const std::size_t substituteBytes = std::size_t(substituteName.size()) * 2;
    const std::size_t printBytes = std::size_t(printName.size()) * 2;
    // The 8 bytes of tag, length and reserved word are not part of this length. For C:\a the
    // printed name takes 8 bytes and the NT path, four characters longer, 16: 8 + 16 + 2 + 8 + 2 =
    // 36, in a buffer of 44.
    const std::size_t dataLength = 8 + substituteBytes + 2 + printBytes + 2;
    std::vector<char> buffer(8 + dataLength, '\0');
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(buffer.data(), &tag, sizeof tag);
    Put16(buffer, 4, dataLength);
    Put16(buffer, 8, 0);
    Put16(buffer, 10, substituteBytes);
    // Offsets count from byte 16, where the names begin, and lengths leave out the terminators,
    // which are zeros from the buffer's initial fill. For C:\a the offset is 18, so the printed
    // name starts at byte 34.
    Put16(buffer, 12, substituteBytes + 2);
    Put16(buffer, 14, printBytes);
    std::memcpy(buffer.data() + 16, substituteName.utf16(), substituteBytes);
    std::memcpy(buffer.data() + 16 + substituteBytes + 2, printName.utf16(), printBytes);
    return buffer;
}

// Empty when the junction was made, else why not.
std::string TryJunction(const QString& target, const QString& link)
{
    const auto* native = reinterpret_cast<LPCWSTR>(link.utf16());
    // A junction is an empty folder that is then given reparse data, so the folder comes first. A
    // name already taken fails here and is left alone.
    if (!CreateDirectoryW(native, nullptr))
        return ErrorText("CreateDirectoryW", GetLastError());
    // Backup semantics let CreateFileW open a folder at all.
    const HANDLE folder = CreateFileW(native, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return ErrorText("opening the new folder", GetLastError());
    std::vector<char> data = MountPointData(target);
    DWORD returned = 0;
    const bool made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, data.data(), DWORD(data.size()), nullptr, 0,
                                      &returned, nullptr);
    // Read before CloseHandle, which may change the last error.
    const DWORD error = GetLastError();
    CloseHandle(folder);
    if (made)
        return {};
    // Frees the name for the symbolic link that MakeFolderLink tries next.
    RemoveDirectoryW(native);
    return ErrorText("FSCTL_SET_REPARSE_POINT", error);
}

bool IsLink(const QString& path)
{
    // The attributes are those of the link itself, so a link whose target is missing still counts.
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}   // namespace

void MakeFolderLink(const QString& target, const QString& link)
{
    const std::string junctionFailure = TryJunction(target, link);
    if (junctionFailure.empty())
        return;
    // A directory symbolic link needs a privilege or developer mode, so it is only the second choice.
    const QString nativeTarget = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    const bool claimed =
        CreateSymbolicLinkW(reinterpret_cast<LPCWSTR>(link.utf16()), reinterpret_cast<LPCWSTR>(nativeTarget.utf16()),
                            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (claimed && IsLink(link))
        return;
    // When the call failed, the test above never reached IsLink, so the last error is still that
    // of CreateSymbolicLinkW.
    const std::string linkFailure = claimed ? "CreateSymbolicLinkW reports success but makes no link"
                                            : ErrorText("CreateSymbolicLinkW", GetLastError());
    throw std::runtime_error("this system makes no folder link: " + junctionFailure + ", " + linkFailure);
}

int OpenHandleCount()
{
    // The system's handle table as SystemExtendedHandleInformation gives it: a count and a reserved word, then one
    // entry per handle. GetProcessHandleCount cannot serve: Wine answers 0.
    struct THandleEntry {
        // Only ProcessId is read; the other fields keep the entries at the system's spacing, 40
        // bytes each on 64-bit Windows.
        PVOID Object;
        ULONG_PTR ProcessId;
        ULONG_PTR Handle;
        ULONG GrantedAccess;
        USHORT CreatorBackTraceIndex;
        USHORT ObjectTypeIndex;
        ULONG Attributes;
        ULONG Reserved;
    };
    constexpr auto kExtendedHandleInformation = SYSTEM_INFORMATION_CLASS(64);
    constexpr auto kInfoLengthMismatch = NTSTATUS(0xC0000004L);
    std::vector<ULONG_PTR> table(1 << 18);
    NTSTATUS status;
    // The needed size changes as handles come and go, so the buffer doubles until one call fits.
    while ((status = NtQuerySystemInformation(kExtendedHandleInformation, table.data(),
                                              ULONG(table.size() * sizeof(ULONG_PTR)), nullptr)) == kInfoLengthMismatch)
        table.resize(table.size() * 2);
    if (status < 0)
        throw std::runtime_error("the handle table cannot be read: status " + std::to_string(status));
    const auto* entries = reinterpret_cast<const THandleEntry*>(table.data() + 2);
    int count = 0;
    for (ULONG_PTR i = 0; i < table[0]; ++i) {
        if (entries[i].ProcessId == GetCurrentProcessId())
            ++count;
    }
    return count;
}
