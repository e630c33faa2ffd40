#pragma once
// The map a recorded demo starts on, as the server info message at its start names it. Demos are outside input:
// only their first 64 KiB are read at most, and a start that cannot be understood gives no map, never an error.

#include <QByteArrayView>
#include <QString>

// The bytes of a demo that are read at most, however large the file or archive entry.
inline constexpr qint64 kDemoStartBytes = qint64{64} * 1024;
// What is read first: one page, where an engine's demo names its map; more only when its messages run on past it.
inline constexpr qint64 kDemoFirstReadBytes = 4096;

// What the bytes held of a demo's start tell.
struct TDemoStart {
    QString Map;   // empty when they do not tell it
    bool Cut = false;   // they end before the start tells its map or that it names none: more of it may tell
};

// The map in the start of a demo: the CD track line (digits, perhaps a '-', then "\n"), then blocks of a 32-bit
// little-endian length, three view angles and that many bytes of server messages. Messages of a known length are
// passed over until the server info, whose protocol must be 15, 666 or 999 (which adds its flags after it); the
// first model it lists is the world, "maps/<map>.bsp". No map for a start cut short (then Cut), a message of unknown
// length before the server info, another protocol, or a world named otherwise.
TDemoStart ReadDemoStart(QByteArrayView start);
