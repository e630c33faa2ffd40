#include "discovery/PakReader.h"

#include "filesystem/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "PACK";
constexpr qint64 kHeaderSize = 12;   // the magic, the directory offset and the directory length
constexpr qint64 kEntrySize = 64;
constexpr qint64 kSliceSize = 16384 * kEntrySize;   // far more entries than any real archive holds
constexpr std::size_t kNameSize = 56;   // the name field at the start of an entry
constexpr std::string_view kMapsPrefix = "maps/";
constexpr std::string_view kMapExtension = ".bsp";

std::runtime_error StreamReadError()
{
    return std::runtime_error(QCoreApplication::translate("Scan", "Stream read error").toStdString());
}

// Reads up to size bytes. Reaching the end early is the caller's business; a failing read is an error.
qint64 ReadUpTo(const TReadOnlyFile& archive, qint64 offset, char* data, qint64 size)
{
    const qint64 got = archive.ReadAt(offset, data, size);
    if (got < 0)
        throw StreamReadError();
    return got;
}

// The stored name of a directory entry: up to its first zero byte, or the whole field.
std::string_view StoredName(const char* entry)
{
    const void* zero = std::memchr(entry, '\0', kNameSize);
    return std::string_view(entry, zero ? std::size_t(static_cast<const char*>(zero) - entry) : kNameSize);
}

// The map a directory entry stands for, or nothing when the entry is not a map.
std::optional<QUtf8StringView> EntryMap(const char* entry)
{
    // Most entries are no maps: their first bytes tell so before the name's end is looked for.
    if (std::memcmp(entry, kMapsPrefix.data(), kMapsPrefix.size()) != 0)
        return std::nullopt;
    std::string_view name = StoredName(entry);
    if (name.find(kMapExtension) == std::string_view::npos)
        return std::nullopt;
    // Only the last extension goes, and only when no folder separator stands after its dot.
    const auto last =
        std::find_if(name.rbegin(), name.rend(), [](char c) { return c == '.' || c == '/' || c == '\\'; });
    if (last != name.rend() && *last == '.')
        name = name.substr(0, std::size_t(name.rend() - last - 1));
    name.remove_prefix(kMapsPrefix.size());
    return QUtf8StringView(name.data(), qsizetype(name.size()));
}

// Calls onEntry with each whole 64-byte directory entry of the archive, in directory order. A template, so that
// the map listing, which the scan runs over every archive, pays no call per entry.
template <typename TOnEntry>
void WalkDirectory(const TReadOnlyFile& archive, TOnEntry onEntry)
{
    // The file's size is not asked for: in a walk over thousands of archives that query costs more than the rest of
    // the work on one. The reads tell where the file ends, and the archive is open without blocking, so a pipe
    // gives what it has at once instead of waiting for a writer.
    // A file too short for the magic, or with another magic, is no archive; one that ends inside the two fields after
    // the magic is damaged.
    char header[kHeaderSize];
    const qint64 headerRead = ReadUpTo(archive, 0, header, kHeaderSize);
    if (headerRead < qint64(kMagic.size()) || std::string_view(header, kMagic.size()) != kMagic)
        return;
    if (headerRead < kHeaderSize)
        throw StreamReadError();
    const qint64 directoryOffset = qFromLittleEndian<quint32>(header + 4);
    const qint64 directoryLength = qFromLittleEndian<quint32>(header + 8);

    // The header may claim more than the file holds: only the whole entries really there are read, up to the first
    // short read. A real directory comes in one read; a huge claim is read in slices, so memory never grows with
    // what the header says.
    const qint64 wanted = directoryLength / kEntrySize * kEntrySize;
    const qint64 sliceSize = std::min(wanted, kSliceSize);
    const auto slice = std::make_unique_for_overwrite<char[]>(std::size_t(sliceSize));
    for (qint64 done = 0; done < wanted;) {
        const qint64 size = std::min(wanted - done, sliceSize);
        const qint64 got = ReadUpTo(archive, directoryOffset + done, slice.get(), size);
        for (qint64 at = 0; at + kEntrySize <= got; at += kEntrySize)
            onEntry(slice.get() + at);
        if (got < size)
            return;   // the file ends here: stop at the first entry that is not whole
        done += size;
    }
}

}   // namespace

std::runtime_error UnableToOpenError(const QString& path)
{
    return std::runtime_error(
        QCoreApplication::translate("Scan", "Unable to open file \"%1\"").arg(path).toStdString());
}

void ScanPakFile(const QString& path, const std::function<void(const TPakMap& map)>& onMap)
{
    TReadOnlyFile archive;
    if (!archive.Open(path))
        throw UnableToOpenError(path);
    ListPakMaps(archive, onMap);
}

void ListPakMaps(const TReadOnlyFile& archive, const std::function<void(const TPakMap& map)>& onMap)
{
    WalkDirectory(archive, [&onMap](const char* entry) {
        if (const std::optional<QUtf8StringView> map = EntryMap(entry))
            onMap(TPakMap{*map, qFromLittleEndian<quint32>(entry + kNameSize),
                          qFromLittleEndian<quint32>(entry + kNameSize + 4)});
    });
}

void ListPakEntries(const TReadOnlyFile& archive, const std::function<void(const TPakEntry& entry)>& onEntry)
{
    WalkDirectory(archive, [&onEntry](const char* entry) {
        const std::string_view name = StoredName(entry);
        onEntry(TPakEntry{QUtf8StringView(name.data(), qsizetype(name.size())),
                          qFromLittleEndian<quint32>(entry + kNameSize),
                          qFromLittleEndian<quint32>(entry + kNameSize + 4)});
    });
}
