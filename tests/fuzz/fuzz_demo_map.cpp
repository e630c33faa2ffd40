// Feeds arbitrary bytes to the demo map reader as the start of a demo; a map it gives must be a name the world's
// model could have had, found in the bytes as "maps/<map>.bsp" when it is valid UTF-8, and a start that gives a map
// is not cut.

#include "sessions/DemoMap.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView start(data, qsizetype(size));
    const TDemoStart read = ReadDemoStart(start);
    const QString& map = read.Map;
    if (read.Cut && !map.isEmpty())
        std::abort();
    if (map.contains(QChar(u'\0')))
        std::abort();
    if (!map.isEmpty() && !map.contains(QChar::ReplacementCharacter) &&
        !start.contains(("maps/" + map + ".bsp").toUtf8()))
        std::abort();
    return 0;
}
