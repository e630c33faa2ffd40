// Feeds arbitrary bytes to the save header reader as the start of a save; whatever the bytes, the header must hold
// what its fields promise.

#include "sessions/SaveHeader.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TSaveHeader header = ParseSaveHeader(QByteArrayView(data, qsizetype(size)));
    Require(header.Title == header.Title.trimmed());
    for (const QChar c : header.Title + header.Kills)
        Require(c.unicode() >= 0x20 && c.unicode() <= 0x7E);
    Require(!header.Kills.contains(u' '));
    for (const QChar c : header.Map)
        Require(c.unicode() >= 0x20 && c.unicode() != 0x7F);
    Require(!header.Skill || (*header.Skill >= 0 && *header.Skill <= 3));
    return 0;
}
