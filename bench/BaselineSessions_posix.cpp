/*
 * Reads with plain POSIX calls the bytes that a listing of saves and demos needs. BaselineSessions
 * hands each folder to ListFolder, which passes the folder's descriptor and the matching names on
 * to a reader method; the two paks are opened by name from a separate descriptor. The readers end
 * in Read, which adds what it got to Bytes, so pak headers and directories are not counted. A
 * folder or file that cannot be opened is passed over.
 */
#include "bench/BaselineSessions.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <strings.h>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save's header and a demo's map both lie in the first page of the file.
constexpr std::size_t kPageBytes = 4096;

// The name must run up to a terminating null, because strcasecmp reads on until it meets one; the
// size test keeps the subtraction from wrapping below zero.
bool EndsWith(std::string_view name, const char* extension)
{
    const std::size_t size = std::strlen(extension);
    return name.size() >= size && ::strcasecmp(name.data() + name.size() - size, extension) == 0;
}

class TBaselineSessions {
public:
    std::size_t Bytes = 0;

    // Calls onFile with the folder's descriptor and the name of each entry that ends in extension.
    template <typename TOnFile>
    void ListFolder(const QString& path, const char* extension, TOnFile onFile)
    {
        DIR* folder = ::opendir(QFile::encodeName(path).constData());
        if (!folder)
            return;
        while (const dirent* entry = ::readdir(folder)) {
            // The descriptor belongs to the open DIR and the name to readdir's entry, so onFile
            // must use both before it returns and must not close the descriptor.
            if (EndsWith(entry->d_name, extension))
                onFile(::dirfd(folder), entry->d_name);
        }
        ::closedir(folder);
    }

    void ReadSave(int folder, const char* name)
    {
        const int file = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return;
        struct stat status;
        if (::fstat(file, &status) == 0)
            Read(file, 0, kPageBytes);
        ::close(file);
    }

    void ReadLooseDemo(int folder, const char* name)
    {
        const int file = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return;
        Read(file, 0, kPageBytes);
        ::close(file);
    }

    void ReadArchivedDemos(int folder, const char* name)
    {
        const int pak = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
        if (pak < 0)
            return;
        unsigned char header[12];
        if (::pread(pak, header, sizeof header, 0) == sizeof header) {
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            std::memcpy(&offset, header + 4, 4);   // the benchmark runs on little-endian machines
            std::memcpy(&length, header + 8, 4);
            FDirectory.resize(length);
            const ssize_t got = ::pread(pak, FDirectory.data(), length, offset);
            // A failed read gives -1, which ends the loop at once. A cut-off last entry is left
            // out: with 200 bytes got, the entries at 0, 64 and 128 are read.
            for (ssize_t at = 0; at + 64 <= got; at += 64) {
                const char* entry = FDirectory.data() + at;
                // A name that fills all 56 bytes has no terminating null, so strnlen stops at the
                // end of the field.
                const std::string_view stored(entry, ::strnlen(entry, 56));
                if (!stored.ends_with(".dem"))
                    continue;
                std::uint32_t dataOffset = 0;
                std::uint32_t dataSize = 0;
                std::memcpy(&dataOffset, entry + 56, 4);
                std::memcpy(&dataSize, entry + 60, 4);
                // An entry of 1,000 bytes is read whole, one of 90,000 only for its first 4,096,
                // which is all that FBuffer holds.
                Read(pak, dataOffset, std::min<std::size_t>(dataSize, kPageBytes));
            }
        }
        ::close(pak);
    }

private:
    void Read(int file, off_t offset, std::size_t size)
    {
        FBuffer.resize(kPageBytes);
        const ssize_t got = ::pread(file, FBuffer.data(), size, offset);
        Bytes += got > 0 ? std::size_t(got) : 0;
    }

    // Kept apart from FDirectory, which ReadArchivedDemos is still walking while Read overwrites
    // this buffer.
    std::vector<char> FBuffer;
    std::vector<char> FDirectory;
};

}   // namespace

std::size_t BaselineSessions(const QStringList& saveFolders, const QString& gameFolder)
{
    TBaselineSessions baseline;
    for (const QString& folder : saveFolders)
        baseline.ListFolder(folder, ".sav", [&](int at, const char* name) { baseline.ReadSave(at, name); });
    baseline.ListFolder(gameFolder, ".dem", [&](int at, const char* name) { baseline.ReadLooseDemo(at, name); });
    const int folder = ::open(QFile::encodeName(gameFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        for (const char* pak : {"pak0.pak", "pak1.pak"})
            baseline.ReadArchivedDemos(folder, pak);
        ::close(folder);
    }
    return baseline.Bytes;
}
