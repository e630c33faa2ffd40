#include "sessions/DemoMap.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype kLongestTrackLine = 12;   // a 32-bit number and its sign, then the line end
constexpr qsizetype kBlockHeaderSize = 4 + 3 * 4;   // the length and the three view angles

// The server messages that may come before the server info, and the size of what follows each.
enum TServerMessage : unsigned char {
    kNop = 1,   // nothing
    kSetView = 5,   // a 16-bit entity
    kTime = 7,   // a float
    kPrint = 8,   // a string
    kStuffText = 9,   // a string
    kServerInfo = 11,
    kSignOnNumber = 25,   // a byte
    kCdTrack = 32,   // two bytes
};

constexpr qint32 kProtocolQuake = 15;
constexpr qint32 kProtocolFitzQuake = 666;
constexpr qint32 kProtocolRmq = 999;   // adds 32 bits of protocol flags

constexpr QByteArrayView kWorldPrefix = "maps/";
constexpr QByteArrayView kWorldExtension = ".bsp";

// Reads the messages of a block; every read checks what is left, so a block cut short ends the reading, and says so.
class TMessages {
public:
    explicit TMessages(QByteArrayView bytes) : FBytes(bytes) {}

    bool AtEnd() const { return FAt >= FBytes.size(); }
    // A read wanted more than was left.
    bool RanOut() const { return FRanOut; }
    bool Skip(qsizetype size)
    {
        if (FBytes.size() - FAt < size) {
            FRanOut = true;
            return false;
        }
        FAt += size;
        return true;
    }
    std::optional<unsigned char> Byte()
    {
        if (AtEnd()) {
            FRanOut = true;
            return std::nullopt;
        }
        return static_cast<unsigned char>(FBytes[FAt++]);
    }
    std::optional<qint32> Long()
    {
        if (FBytes.size() - FAt < 4) {
            FRanOut = true;
            return std::nullopt;
        }
        const qint32 value = qFromLittleEndian<qint32>(FBytes.data() + FAt);
        FAt += 4;
        return value;
    }
    // A string and its closing zero.
    std::optional<QByteArrayView> String()
    {
        const qsizetype zero = FBytes.indexOf('\0', FAt);
        if (zero < 0) {
            FRanOut = true;
            return std::nullopt;
        }
        const QByteArrayView text = FBytes.sliced(FAt, zero - FAt);
        FAt = zero + 1;
        return text;
    }

private:
    QByteArrayView FBytes;
    qsizetype FAt = 0;
    bool FRanOut = false;
};

// The map of the server info after its message byte; nothing for an unknown protocol or a cut message.
std::optional<QString> ServerInfoMap(TMessages& messages)
{
    const std::optional<qint32> protocol = messages.Long();
    if (protocol != kProtocolQuake && protocol != kProtocolFitzQuake && protocol != kProtocolRmq)
        return std::nullopt;
    if (protocol == kProtocolRmq && !messages.Skip(4))
        return std::nullopt;
    // The most clients and the game type, then the level's title.
    if (!messages.Skip(2) || !messages.String())
        return std::nullopt;
    const std::optional<QByteArrayView> world = messages.String();
    if (!world || !world->startsWith(kWorldPrefix) || !world->endsWith(kWorldExtension) ||
        world->size() == kWorldPrefix.size() + kWorldExtension.size())
        return std::nullopt;
    return QString::fromUtf8(
        world->sliced(kWorldPrefix.size(), world->size() - kWorldPrefix.size() - kWorldExtension.size()));
}

// The map when the block's messages reach the server info; nothing when they end before it (the next block may
// hold it), an empty map when a message stands in the way or the server info cannot be read.
std::optional<QString> BlockMap(TMessages& messages)
{
    while (!messages.AtEnd()) {
        bool known = false;
        switch (*messages.Byte()) {
        case kNop:
            known = true;
            break;
        case kSetView:
            known = messages.Skip(2);
            break;
        case kTime:
            known = messages.Skip(4);
            break;
        case kPrint:
        case kStuffText:
            known = messages.String().has_value();
            break;
        case kSignOnNumber:
            known = messages.Skip(1);
            break;
        case kCdTrack:
            known = messages.Skip(2);
            break;
        case kServerInfo:
            return ServerInfoMap(messages).value_or(QString());
        default:
            break;
        }
        if (!known)
            return QString();
    }
    return std::nullopt;
}

// Where the first block starts: after the CD track line; nothing when the start is no such line, or is cut before
// its end (then cut).
std::optional<qsizetype> FirstBlock(QByteArrayView start, bool& cut)
{
    const qsizetype lineEnd = start.first(std::min(start.size(), kLongestTrackLine)).indexOf('\n');
    cut = lineEnd < 0 && start.size() < kLongestTrackLine;
    if (lineEnd <= 0)
        return std::nullopt;
    for (const char c : start.first(lineEnd)) {
        if ((c < '0' || c > '9') && c != '-')
            return std::nullopt;
    }
    return lineEnd + 1;
}

}   // namespace

TDemoStart ReadDemoStart(QByteArrayView start)
{
    bool cut = false;
    const std::optional<qsizetype> first = FirstBlock(start, cut);
    if (!first)
        return {QString(), cut};
    for (qsizetype at = *first; start.size() - at >= kBlockHeaderSize;) {
        const qint32 length = qFromLittleEndian<qint32>(start.data() + at);
        if (length < 0)
            return {};
        at += kBlockHeaderSize;
        // A block that runs past the bytes held is read as far as it goes; where its reading stops for want of
        // bytes, its rest may tell.
        const qsizetype held = std::min<qsizetype>(length, start.size() - at);
        TMessages messages(start.sliced(at, held));
        const std::optional<QString> map = BlockMap(messages);
        const bool blockCut = held < length && (!map || (map->isEmpty() && messages.RanOut()));
        if (blockCut)
            return {QString(), true};
        if (map)
            return {*map, false};
        at += held;
    }
    // The next block's header is not held.
    return {QString(), true};
}
