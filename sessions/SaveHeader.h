#pragma once
// What the start of a saved game tells about it: the level, the kills, the map and the skill. Saves are outside
// input: only their first 4 KiB are read, and whatever they hold gives a header, never an error.

#include <QByteArrayView>
#include <QString>

#include <optional>

// The bytes of a save that are read at most, however large the file.
inline constexpr qint64 kSaveHeaderBytes = 4096;

struct TSaveHeader {
    QString Title;   // the level's title as the save's comment gives it, or the whole comment when it names no kills
    QString Kills;   // the monsters killed and in all, "12/65"; empty when the comment names none
    QString Map;   // the map the game was saved on
    std::optional<int> Skill;   // 0 to 3
};

// The header in the start of a save. The comment follows the version line, which may come after up to three other
// lines; versions 5 and 6 (16 spawn parameters, the skill, the map) and 667 (players with their parameters, then
// the game's settings, the skill among them, then the map) are understood. Only whole lines count. A version that
// is not understood gives an empty header; a layout that the lines after the comment do not keep gives the
// comment alone.
TSaveHeader ParseSaveHeader(QByteArrayView start);
