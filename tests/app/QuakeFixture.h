#pragma once
// Quake folders built by the tests: game folders, pak archives written byte by byte, loose maps, and fake
// engines (shell scripts that record their arguments and working directory).

#include <QString>
#include <QStringList>

// A pak archive whose directory lists the given stored names.
void WritePak(const QString& path, const QStringList& storedNames);
// An empty file, with the folders above it.
void WriteEmptyFile(const QString& path);
void MakeFolder(const QString& path);
// An executable script that writes one argument per line to <path>.args and its working directory to <path>.cwd.
void WriteFakeEngine(const QString& path);
QStringList RecordedArguments(const QString& enginePath);
QString RecordedWorkingDirectory(const QString& enginePath);

// A Quake folder with id1 (pak0: start, e1m1, e1m2), hipnotic (pak0: hip1m1), rogue (pak0: r1m1), and a mod "mymod" with loose
// maps mymod.bsp and other.bsp.
void MakeStandardQuake(const QString& root);
