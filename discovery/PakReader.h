#pragma once
// Lists what a pak archive stores: reads the 12-byte header and the directory, never the stored files.

#include <QString>
#include <QUtf8StringView>

#include <cstdint>
#include <functional>
#include <stdexcept>

class TReadOnlyFile;

// One map entry of an archive: its map name, and where the stored map lies (as the directory says, unchecked).
struct TPakMap {
    QUtf8StringView Name;
    std::uint32_t Offset;
    std::uint32_t Size;
};

// Any entry of an archive: its whole stored name, and where its data lies (as the directory says, unchecked).
struct TPakEntry {
    QUtf8StringView Name;
    std::uint32_t Offset;
    std::uint32_t Size;
};

// Lists the maps in one pak archive, calling onMap once per map entry, in directory order; the name's view lasts
// for the call only. Stored names are handed over as UTF-8, as the names of loose map files are. The archive is opened for
// shared reading and closed on every path. A file too short for the magic, or with another magic, lists nothing; a
// directory that runs past the end of the file offers its whole entries. Throws std::runtime_error
// ("Unable to open file \"<path>\"") or ("Stream read error") when the file ends inside the header or a read fails.
void ScanPakFile(const QString& path, const std::function<void(const TPakMap& map)>& onMap);

// The same for an archive that the caller has opened.
void ListPakMaps(const TReadOnlyFile& archive, const std::function<void(const TPakMap& map)>& onMap);
// Every entry of an archive that the caller has opened, in directory order, as ListPakMaps reads the directory;
// the name's view lasts for the call only.
void ListPakEntries(const TReadOnlyFile& archive, const std::function<void(const TPakEntry& entry)>& onEntry);
// The error of an archive that cannot be opened.
std::runtime_error UnableToOpenError(const QString& path);
