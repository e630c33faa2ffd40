#include "filesystem/ReadOnlyFile.h"

#include <algorithm>

#include <windows.h>

namespace {

HANDLE NativeHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

}   // namespace

bool TReadOnlyFile::Open(const QString& path)
{
    Close();
    // A zero character would silently cut the path short.
    if (path.contains(QChar(u'\0')))
        return false;
    // Shared for every use, so that an engine or another tool holding the archive (to read, write, rename or
    // delete it) never blocks the scan, nor the scan them.
    const HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        FHandle = reinterpret_cast<std::intptr_t>(file);
    return IsOpen();
}

QDateTime TReadOnlyFile::LastModified() const
{
    // FILETIME counts 100-nanosecond steps since 1601-01-01, 11,644,473,600 seconds before the Unix epoch.
    constexpr qint64 kStepsPerMillisecond = 10000;
    constexpr qint64 kEpochMilliseconds = 11644473600000;
    FILETIME written;
    if (!GetFileTime(NativeHandle(FHandle), nullptr, nullptr, &written))
        return QDateTime();
    const qint64 steps = qint64((quint64(written.dwHighDateTime) << 32) | written.dwLowDateTime);
    return QDateTime::fromMSecsSinceEpoch(steps / kStepsPerMillisecond - kEpochMilliseconds, Qt::UTC);
}

qint64 TReadOnlyFile::ReadSome(qint64 offset, char* data, qint64 size) const
{
    OVERLAPPED position{};
    const quint64 at = quint64(offset);
    position.Offset = DWORD(at & 0xFFFFFFFFu);
    position.OffsetHigh = DWORD(at >> 32);
    const DWORD wanted = DWORD(std::min<qint64>(size, 1 << 30));
    DWORD got = 0;
    if (!ReadFile(NativeHandle(FHandle), data, wanted, &got, &position))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return qint64(got);
}

void TReadOnlyFile::Close()
{
    if (IsOpen())
        CloseHandle(NativeHandle(FHandle));
    FHandle = kClosed;
}
