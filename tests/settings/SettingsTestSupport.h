#pragma once
// Small helpers shared by the settings tests: printing, file bytes in and out, expected files, caught error texts.

#include "tests/QStringPrinter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <ostream>
#include <stdexcept>

// Readable failure messages: bytes with their line ends and other control bytes shown.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype Shown = 2000;
    *out << '"';
    for (const char byte : bytes.left(Shown)) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\r')
            *out << "\\r";
        else if (byte == '\n')
            *out << "\\n\n";
        else if (code < 0x20 || code == 0x7F)
            *out << "\\x" << "0123456789ABCDEF"[code >> 4] << "0123456789ABCDEF"[code & 15];
        else
            *out << byte;
    }
    *out << '"';
    if (bytes.size() > Shown)
        *out << "... (" << bytes.size() << " bytes)";
}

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
