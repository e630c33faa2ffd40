// Feeds arbitrary bytes to the title reader as a loose map and as a map inside an archive, and to the entity text
// reading on its own; a title must be plain text in one line, whatever the bytes.

#include "discovery/MapTitle.h"
#include "discovery/MapTitleReader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// One file for every input, removed from its folder at once so that nothing stays behind however the run ends;
// the reader opens it again through the descriptor's /proc link.
int MapDescriptor()
{
    static const int descriptor = [] {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-bsp-title-XXXXXX").string();
        const int created = ::mkstemp(name.data());
        if (created < 0)
            std::abort();
        ::unlink(name.c_str());
        return created;
    }();
    return descriptor;
}

void WriteMap(const std::uint8_t* data, std::size_t size)
{
    const int descriptor = MapDescriptor();
    if (::ftruncate(descriptor, 0) != 0 || (size > 0 && ::pwrite(descriptor, data, size, 0) != ssize_t(size)))
        std::abort();
}

// Printable ASCII only, single blanks between words, none at either end.
void CheckPlain(const QString& title)
{
    for (qsizetype i = 0; i < title.size(); ++i) {
        const char16_t c = title[i].unicode();
        if (c < 0x20 || c > 0x7E || (c == u' ' && (i == 0 || i + 1 == title.size() || title[i + 1] == u' ')))
            std::abort();
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckPlain(TitleOfEntities(QByteArrayView(data, qsizetype(size))));

    WriteMap(data, size);
    const QString path = QStringLiteral("/proc/self/fd/") + QString::number(MapDescriptor());
    TMapTitleReader reader;
    CheckPlain(reader.Read(TMapLocation{path, 0, std::nullopt}));
    // The same bytes as an archive entry that begins a few bytes in and claims a size of its own.
    if (size > 4)
        CheckPlain(reader.Read(TMapLocation{path, 3, qint64(data[0]) << 8 | data[1]}));
    return 0;
}
