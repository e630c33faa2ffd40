#include "tests/support/ZipWriter.h"

#include <zip.h>

#include <stdexcept>

namespace {

// A symbolic link's mode and an executable file's as a Unix zip tool stores them: the type bits and the
// permissions, in the high half.
constexpr zip_uint32_t kUnixLinkAttributes = 0120777u << 16;
constexpr zip_uint32_t kUnixExecutableAttributes = 0100755u << 16;

zip_int64_t AddItem(zip_t* archive, const TZipItem& item)
{
    const QByteArray name = item.Name.toUtf8();
    if (item.Kind == TZipItem::TKind::Folder)
        return zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
    // The bytes are read when the zip is written, while the items still hold them.
    zip_source_t* source = zip_source_buffer(archive, item.Bytes.constData(), zip_uint64_t(item.Bytes.size()), 0);
    if (!source)
        return -1;
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return -1;
    }
    const bool unixMode = item.Kind == TZipItem::TKind::Link || item.Kind == TZipItem::TKind::Executable;
    const zip_uint32_t attributes =
        item.Kind == TZipItem::TKind::Link ? kUnixLinkAttributes : kUnixExecutableAttributes;
    if (unixMode && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) != 0)
        return -1;
    return index;
}

}   // namespace

void WriteZip(const QString& path, const QList<TZipItem>& items)
{
    const auto refused = [&] { return std::runtime_error("cannot write fixture zip " + path.toStdString()); };
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw refused();
    for (const TZipItem& item : items) {
        if (AddItem(archive, item) < 0) {
            zip_discard(archive);
            throw refused();
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw refused();
    }
}
