#pragma once
// Lets test failures show Qt texts as UTF-8 text, and bytes with their line ends and other control bytes spelled out.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <ostream>

inline void PrintTo(QStringView text, std::ostream* out)
{
    *out << '"' << text.toString().toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    PrintTo(QStringView(text), out);
}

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
            *out << "\\x"
                 << "0123456789ABCDEF"[code >> 4] << "0123456789ABCDEF"[code & 15];
        else
            *out << byte;
    }
    *out << '"';
    if (bytes.size() > Shown)
        *out << "... (" << bytes.size() << " bytes)";
}
