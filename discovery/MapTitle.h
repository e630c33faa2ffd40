#pragma once
// The title of a map as the player sees it: the "message" of the map's first entity, the worldspawn, with Quake's
// own characters turned into plain text.

#include <QByteArrayView>
#include <QString>

// The title in the start of an entity lump: the first entity's "message" value; empty when there is none. Quake's
// characters: the high bit is dropped, the bracket and digit glyphs become '[', ']' and '0' to '9', other control
// characters and the engine's "\n" become blanks, and runs of blanks one blank, none at either end.
QString TitleOfEntities(QByteArrayView entities);
