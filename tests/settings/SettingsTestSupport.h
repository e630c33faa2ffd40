#pragma once
// Small helpers shared by the settings tests: file bytes in and out, expected files, caught error texts.

#include "tests/QStringPrinter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <stdexcept>

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("test fixture not written");
}

// The lines, each ended by CR LF, as the settings file is written.
inline QByteArray CrlfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

// The message of the std::runtime_error that action throws, or "<no error>".
template <typename TAction>
QString ErrorOf(TAction action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no error>");
}
