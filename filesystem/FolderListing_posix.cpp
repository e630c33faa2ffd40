#include "filesystem/FolderListing.h"

#include "filesystem/ReadOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct TFolderListing::TNative {
    int Descriptor;
};

void TFolderListing::TNativeDeleter::operator()(TNative* native) const
{
    ::close(native->Descriptor);
    delete native;
}

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Calls onEntry with the name and type of every entry of the open folder, "." and ".." included; false when the
// listing failed. The descriptor stays open and usable for the entries afterwards.
template <typename TOnEntry>
bool ForEachFolderEntry(int descriptor, TOnEntry onEntry)
{
#if defined(__linux__)
    // Straight from the kernel: no directory stream with its own buffer to allocate, check and free per folder,
    // which costs more than the listing itself in a tree of thousands of small folders.
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t got = ::getdents64(descriptor, buffer, sizeof buffer);
        if (got <= 0)
            return got == 0;
        for (ssize_t at = 0; at < got;) {
            const dirent64* found = reinterpret_cast<const dirent64*>(buffer + at);
            at += found->d_reclen;
            onEntry(std::string_view(found->d_name), found->d_type);
        }
    }
#else
    // A stream of its own, so that closing it leaves the descriptor open.
    const int copy = ::dup(descriptor);
    DIR* stream = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* found = ::readdir(stream);
        if (!found)
            break;
        onEntry(std::string_view(found->d_name), found->d_type);
    }
    const bool complete = errno == 0;
    ::closedir(stream);
    return complete;
#endif
}

}   // namespace

TFolderListing::TFolderListing(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.contains('\0'))
        return;
    const int descriptor = ::open(native.constData(), kFolderFlags);
    if (descriptor >= 0) {
        FNative.reset(new TNative{descriptor});
        ReadEntries();
    }
}

TFolderListing::TFolderListing(const TFolderListing& parent, std::size_t entry)
{
    // Relative to the parent's open folder: no path to resolve again, and any name the file system holds works.
    const int descriptor = ::openat(parent.FNative->Descriptor, parent.RawName(entry).data(), kFolderFlags);
    if (descriptor >= 0) {
        FNative.reset(new TNative{descriptor});
        ReadEntries();
    }
}

void TFolderListing::ReadEntries()
{
    struct stat status;
    if (::fstat(FNative->Descriptor, &status) != 0)
        return;
    FId = TFolderId{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
    const bool complete = ForEachFolderEntry(FNative->Descriptor, [this](std::string_view name, unsigned char type) {
        if (name == "." || name == "..")
            return;
        // Links and file systems that do not report the type are resolved only when the walk asks.
        AddEntry(name, type == DT_DIR                         ? TKind::Folder
                       : type == DT_REG                       ? TKind::File
                       : type == DT_LNK || type == DT_UNKNOWN ? TKind::Unresolved
                                                              : TKind::Special);
    });
    if (!complete) {
        FEntries.clear();
        FNames.clear();
        return;
    }
    SortEntries();
    FListed = true;
}

TFolderListing::TKind TFolderListing::KindOf(std::size_t entry) const
{
    const TEntry& e = FEntries[entry];
    if (e.Kind == TKind::Unresolved) {
        struct stat status;
        if (::fstatat(FNative->Descriptor, RawName(entry).data(), &status, 0) != 0)
            e.Kind = TKind::Missing;
        else
            e.Kind = S_ISDIR(status.st_mode) ? TKind::Folder : S_ISREG(status.st_mode) ? TKind::File : TKind::Special;
    }
    return e.Kind;
}

bool TFolderListing::OpenForReading(std::size_t entry, TReadOnlyFile& file) const
{
    // Non-blocking: a pipe that bears an archive's name must not hold the scan at its open.
    const int descriptor = ::openat(FNative->Descriptor, RawName(entry).data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    file = TReadOnlyFile(descriptor);
    return file.IsOpen();
}
