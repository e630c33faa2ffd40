#pragma once
// Quake folders built by the tests: game folders, pak archives written byte by byte, loose maps, and fake
// engines (copies of the stand-in engine, which record their arguments and working directory).

#include "tests/support/TestEngine.h"

#include <QString>
#include <QStringList>

// A file with the given bytes, with the folders above it.
void WriteFile(const QString& path, const QByteArray& content);
// A pak archive whose directory lists the given stored names, in UTF-8.
void WritePak(const QString& path, const QStringList& storedNames);
// An empty file, with the folders above it.
void WriteEmptyFile(const QString& path);
void MakeFolder(const QString& path);

// A Quake folder with id1 (pak0: start, e1m1, e1m2), hipnotic (pak0: hip1m1), rogue (pak0: r1m1), and a mod "mymod" with loose
// maps mymod.bsp and other.bsp.
void MakeStandardQuake(const QString& root);
