/*
 * Lists a zip's entries once, when it is opened, and then hands out readers that inflate single
 * entries through libzip. The list keeps libzip's own order, so a position in it is also the index
 * that opens the entry. An archive that cannot be listed completely ends up closed, with no
 * entries and an error sentence.
 */
#include "install/ZipArchive.h"

#include <QCoreApplication>

#include <zip.h>

#include <limits>

namespace {

// The Unix file type bits of a mode, and a symbolic link's type, which Windows' headers lack.
constexpr zip_uint32_t kUnixTypeMask = 0170000;
constexpr zip_uint32_t kUnixLink = 0120000;

bool IsUnixLink(zip* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // A Unix system keeps the file's mode in the high half.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kUnixTypeMask) == kUnixLink;
}

}   // namespace

qint64 TZipEntryReader::Read(char* data, qint64 size)
{
    if (!FFile)
        return -1;
    const zip_int64_t got = zip_fread(FFile.get(), data, zip_uint64_t(size));
    // FLeft is what the directory's size still allows: with 2 bytes left, a read that yields 5
    // fails. Data that ends too early is not noticed here, since it only reads as 0; the caller
    // has to compare the total.
    if (got < 0 || got > FLeft)
        return -1;
    FLeft -= got;
    return got;
}

void TZipEntryReader::TCloser::operator()(zip_file* file) const
{
    zip_fclose(file);
}

void TZipArchive::TCloser::operator()(zip* archive) const
{
    zip_discard(archive);
}

TZipArchive::TZipArchive(const QString& path)
{
    const auto unreadable = [&] {
        return QCoreApplication::translate("Install", "The zip \"%1\" cannot be read.").arg(path);
    };
    // libzip takes UTF-8 file names on Windows, and Qt 6 names files in UTF-8 on Unix.
    int error = 0;
    zip* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive) {
        FError = error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS
                     ? QCoreApplication::translate("Install", "\"%1\" is not a zip.").arg(path)
                     : unreadable();
        return;
    }
    FZip.reset(archive);

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    FEntries.reserve(qsizetype(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(std::numeric_limits<qint64>::max())) {
            // One bad entry rejects the whole zip, because skipping it would shift the later
            // positions away from libzip's indexes.
            FZip.reset();
            FEntries.clear();
            FError = unreadable();
            return;
        }
        TZipEntry entry;
        entry.Name = QString::fromUtf8(stat.name);
        entry.Size = qint64(stat.size);
        // Some old Windows tools wrote backslashes.
        entry.IsFolder = entry.Name.endsWith(u'/') || entry.Name.endsWith(u'\\');
        entry.IsLink = IsUnixLink(archive, zip_uint64_t(index));
        FEntries.append(entry);
    }
}

TZipEntryReader TZipArchive::OpenEntry(int index) const
{
    zip_file* file = FZip ? zip_fopen_index(FZip.get(), zip_uint64_t(index), 0) : nullptr;
    return TZipEntryReader(file, file ? FEntries[index].Size : 0);
}
