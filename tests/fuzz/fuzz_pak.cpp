// Feeds arbitrary bytes to the pak reader as an archive file, and checks what it reports against the file.

#include "discovery/PakReader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One file for every input, removed from its folder at once so that nothing stays behind however the run ends;
// the reader opens it again through the descriptor's /proc link.
int ArchiveDescriptor()
{
    static const int descriptor = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-pak-XXXXXX").string();
        const int created = ::mkstemp(name.data());
        if (created < 0)
            std::abort();
        ::unlink(name.c_str());
        return created;
    }();
    return descriptor;
}

QString ArchivePath()
{
    return QStringLiteral("/proc/self/fd/") + QString::number(ArchiveDescriptor());
}

void WriteArchive(const std::uint8_t* data, std::size_t size)
{
    const int descriptor = ArchiveDescriptor();
    if (::ftruncate(descriptor, 0) != 0 || (size > 0 && ::pwrite(descriptor, data, size, 0) != ssize_t(size)))
        std::abort();
}

// The lowest free descriptor number: it grows when the reader leaves a file open.
int LowestFreeDescriptor()
{
    const int probe = ::dup(ArchiveDescriptor());
    ::close(probe);
    return probe;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteArchive(data, size);
    const QString path = ArchivePath();
    const int freeBefore = LowestFreeDescriptor();
    const bool damagedHeader = size >= 4 && size < 12 && std::memcmp(data, "PACK", 4) == 0;

    std::size_t maps = 0;
    try {
        ScanPakFile(path, [&maps](const QString& map) {
            // A map name is a 56-byte name field less its "maps/" prefix.
            if (map.size() > 51)
                std::abort();
            ++maps;
        });
        if (damagedHeader)
            std::abort();
    } catch (const std::runtime_error& error) {
        if (!damagedHeader || std::string_view(error.what()) != "Stream read error")
            std::abort();
    }
    // Only entries that the file holds whole are offered.
    if (maps > size / 64)
        std::abort();
    if (LowestFreeDescriptor() != freeBefore)
        std::abort();
    return 0;
}
