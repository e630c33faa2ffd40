#pragma once
// A file opened for shared reading, read at given offsets, closed when the object goes.

#include <QDateTime>
#include <QString>

#include <cstdint>

class TReadOnlyFile {
public:
    TReadOnlyFile() = default;
    // Takes over an open native handle: a POSIX file descriptor, or a Windows HANDLE.
    explicit TReadOnlyFile(std::intptr_t nativeHandle) : FHandle(nativeHandle) {}
    TReadOnlyFile(TReadOnlyFile&& other) noexcept : FHandle(other.FHandle) { other.FHandle = kClosed; }
    TReadOnlyFile& operator=(TReadOnlyFile&& other) noexcept;
    ~TReadOnlyFile() { Close(); }

    // Opens for reading only, never exclusively: other readers and writers may hold the file meanwhile.
    bool Open(const QString& path);
    bool IsOpen() const { return FHandle != kClosed; }
    // When the content last changed, in UTC; invalid when it cannot be told.
    QDateTime LastModified() const;
    // Reads up to size bytes from offset: fewer only at the end of the file; -1 when reading fails.
    qint64 ReadAt(qint64 offset, char* data, qint64 size) const;

    static constexpr std::intptr_t kClosed = -1;

private:
    // Platform: reads once, up to size bytes from offset: the count read, 0 at the end of the file, -1 on failure.
    qint64 ReadSome(qint64 offset, char* data, qint64 size) const;
    void Close();

    std::intptr_t FHandle = kClosed;
};
