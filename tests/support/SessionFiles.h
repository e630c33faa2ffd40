#pragma once
// Saved games and recorded demos as engines write them, built byte by byte for the tests and the benchmark;
// PakWithFiles stores demos in an archive.

#include "tests/support/PakArchive.h"

#include <QByteArray>
#include <QByteArrayView>

// A save's comment as the original engine writes it: the title, "kills:%3i/%3i" written over it from column 22,
// 39 characters in all, blanks as '_'.
inline QByteArray SaveComment(QByteArrayView title, int killed, int total)
{
    const QByteArray kills =
        "kills:" + QByteArray::number(killed).rightJustified(3) + '/' + QByteArray::number(total).rightJustified(3);
    return title.toByteArray().leftJustified(39, ' ', true).replace(22, kills.size(), kills).replace(' ', '_');
}

// The spawn parameters of a player, as "%f" writes them.
inline QByteArray SpawnParameters(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QByteArray::number(i * 25, 'f', 6) + '\n';
    return lines;
}

// The start of a save of versions 5 and 6: the version, the comment, 16 spawn parameters, the skill, the map, the
// time, then light styles.
inline QByteArray ClassicSave(QByteArrayView comment, QByteArrayView map, QByteArrayView skill = "1",
                              QByteArrayView version = "5")
{
    return version.toByteArray() + '\n' + comment.toByteArray() + '\n' + SpawnParameters(16) + skill.toByteArray() +
           '\n' + map.toByteArray() + "\n123.456000\nm\nm\n";
}

// A demo block: the messages' length, three view angles, the messages.
inline QByteArray DemoBlock(QByteArrayView messages)
{
    return LittleEndian32(quint32(messages.size())) + QByteArray(12, '\0') + messages.toByteArray();
}

// A server message that carries one string, as svc_print (8) and svc_stufftext (9) do.
inline QByteArray StringMessage(char type, QByteArrayView text)
{
    return type + text.toByteArray() + '\0';
}

// The server info: the protocol (with protocol flags for 999), one client, single player, the level's title, the
// models with the world first, and the sounds.
inline QByteArray ServerInfo(quint32 protocol, QByteArrayView world)
{
    QByteArray message = '\x0B' + LittleEndian32(protocol);
    if (protocol == 999)
        message += LittleEndian32(0x10);
    return message + QByteArray("\x01\x00", 2) + "The Slipgate Complex" + '\0' + world.toByteArray() + '\0' +
           "progs/player.mdl" + '\0' + '\0' + "weapons/r_exp3.wav" + '\0' + '\0';
}

// A demo as an engine records it: the CD track line, then a block with the banner the server prints and the
// server info of the map.
inline QByteArray DemoBytes(quint32 protocol, QByteArrayView map)
{
    return "-1\n" + DemoBlock(StringMessage('\x08', "\x02\nVERSION 1.09 SERVER (12345 CRC)\n") +
                              ServerInfo(protocol, "maps/" + map.toByteArray() + ".bsp"));
}
