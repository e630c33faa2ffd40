/*
 * Extracts a zip with libzip, one entry after another through a single chunk buffer, hashing each
 * chunk once it is written. The zip itself is hashed first, in a pass of its own. An entry that
 * cannot be opened or a short write ends the run with an exception.
 */
#include "bench/BaselineUnzip.h"

#include "checksum/FileHash.h"
#include "checksum/StreamHash.h"

#include <zip.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The chunk size the install uses, so that neither side wins by its buffer.
constexpr std::size_t kChunkBytes = 256 << 10;

std::runtime_error Failed(const std::string& what)
{
    return std::runtime_error("the baseline extraction failed: " + what);
}

}   // namespace

TUnzipped BaselineUnzip(const QString& zipPath, const QString& folder)
{
    TUnzipped unzipped;
    unzipped.ZipSha256 = FileChecksum(zipPath, TChecksumKind::Sha256);
    int error = 0;
    zip_t* archive = zip_open(zipPath.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw Failed("cannot open " + zipPath.toStdString());
    const std::string root = folder.toStdString();
    // Remembers the folders already asked for, so that mkdir runs once for each and not again for
    // every file in it.
    std::set<std::string> made;
    std::vector<char> chunk(kChunkBytes);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const std::string path = root + '/' + zip_get_name(archive, zip_uint64_t(index), 0);
        // The search starts past the slash after the root, so the root must exist already: for
        // maps/a.bsp below /q, only /q/maps is made.
        for (std::size_t slash = path.find('/', root.size() + 1); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            const std::string above = path.substr(0, slash);
            if (made.insert(above).second)
                mkdir(above.c_str(), 0755);
        }
        const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(index), 0);
        if (out < 0 || !entry)
            throw Failed(path);
        TStreamHash hash(TChecksumKind::Sha256);
        for (zip_int64_t got; (got = zip_fread(entry, chunk.data(), chunk.size())) > 0;) {
            if (write(out, chunk.data(), std::size_t(got)) != got)
                throw Failed(path);
            hash.Add(chunk.data(), got);
            unzipped.Bytes += std::size_t(got);
        }
        unzipped.FileSha256.push_back(hash.HexResult());
        zip_fclose(entry);
        close(out);
    }
    // The archive was only read, so it is closed without writing anything back.
    zip_discard(archive);
    return unzipped;
}
