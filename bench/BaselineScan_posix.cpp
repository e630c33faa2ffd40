/*
 * Walks a folder tree depth first and reads the header and directory of each pak it meets, adding
 * up the directory bytes. Folders and paks below the root are opened by name relative to their
 * parent's descriptor, so no path is built on the way. One walk object carries the total and a
 * reused buffer through the recursion.
 */
#include "bench/BaselineScan.h"

#include <QFile>

#include <cstring>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

class TBaselineWalk {
public:
    std::size_t DirectoryBytes = 0;

    // Takes over folderDescriptor: closedir releases it with the stream, and it is closed by hand
    // only when no stream could be made.
    void Walk(int folderDescriptor)
    {
        DIR* folder = ::fdopendir(folderDescriptor);
        if (!folder) {
            ::close(folderDescriptor);
            return;
        }
        while (const dirent* entry = ::readdir(folder)) {
            const std::string_view name(entry->d_name);
            // A symbolic link reports DT_LNK, not DT_DIR, so a link back up the tree cannot send
            // the walk round in circles.
            if (entry->d_type == DT_DIR) {
                if (name != "." && name != "..") {
                    const int child = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (child >= 0)
                        Walk(child);
                }
            } else if (name.starts_with("pak") && name.ends_with(".pak")) {
                ReadPak(::dirfd(folder), entry->d_name);
            }
        }
        ::closedir(folder);
    }

private:
    void ReadPak(int folderDescriptor, const char* name)
    {
        const int pak = ::openat(folderDescriptor, name, O_RDONLY | O_CLOEXEC);
        if (pak < 0)
            return;
        unsigned char header[12];
        // A failed read gives -1, which becomes a huge unsigned value here and so fails the
        // comparison just as a short read does.
        if (::read(pak, header, sizeof header) == sizeof header && std::memcmp(header, "PACK", 4) == 0) {
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            std::memcpy(&offset, header + 4, 4);   // the benchmark runs on little-endian machines
            std::memcpy(&length, header + 8, 4);
            FDirectory.resize(length);
            const ssize_t got = ::pread(pak, FDirectory.data(), length, offset);
            if (got > 0)
                DirectoryBytes += std::size_t(got);
        }
        ::close(pak);
    }

    std::vector<char> FDirectory;
};

}   // namespace

std::size_t BaselineScan(const QString& root)
{
    TBaselineWalk walk;
    const int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
        walk.Walk(folder);
    return walk.DirectoryBytes;
}
