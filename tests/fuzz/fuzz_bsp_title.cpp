// Feeds arbitrary bytes to the title reader as a loose map and as a map inside an archive, and to the entity text
// reading on its own; a title must be plain text in one line, whatever the bytes.

#include "FuzzInputFile.h"

#include "discovery/MapTitle.h"
#include "discovery/MapTitleReader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

const TFuzzInputFile& MapFile()
{
    static const TFuzzInputFile file("fuzz-bsp-title");
    return file;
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

    MapFile().Write(data, size);
    const QString path = MapFile().Path();
    TMapTitleReader reader;
    CheckPlain(reader.Read(TMapLocation{path, 0, std::nullopt}));
    // The same bytes as an archive entry that begins a few bytes in and claims a size of its own.
    if (size > 4)
        CheckPlain(reader.Read(TMapLocation{path, 3, qint64(data[0]) << 8 | data[1]}));
    return 0;
}
