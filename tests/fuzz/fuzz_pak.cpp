// Feeds arbitrary bytes to the pak reader as an archive file, and checks what it reports against the file.

#include "FuzzInputFile.h"

#include "discovery/PakReader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const TFuzzInputFile& ArchiveFile()
{
    static const TFuzzInputFile file("fuzz-pak");
    return file;
}

// How many open descriptors refer to the archive file: more than our own one means the reader left it open.
// Counting by file identity ignores descriptors that libraries open once for themselves.
int DescriptorsOnTheArchive()
{
    struct stat archive;
    if (::fstat(ArchiveFile().Descriptor(), &archive) != 0)
        std::abort();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat other;
        if (::stat(entry.path().c_str(), &other) == 0 && other.st_dev == archive.st_dev &&
            other.st_ino == archive.st_ino)
            ++count;
    }
    return count;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArchiveFile().Write(data, size);
    const QString path = ArchiveFile().Path();
    const bool damagedHeader = size >= 4 && size < 12 && std::memcmp(data, "PACK", 4) == 0;

    std::size_t maps = 0;
    try {
        ScanPakFile(path, [&maps](const TPakMap& map) {
            // A map name is at most a 56-byte name field less its "maps/" prefix, counted in bytes.
            if (map.Name.size() > 51)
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
    if (DescriptorsOnTheArchive() != 1)
        std::abort();
    return 0;
}
