#include "settings/CodePage.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; every other byte stands for the character of the same number.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t CharacterOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char16_t{byte};
}

std::optional<char> ByteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (unsigned char byte = 0x80; byte <= 0x9F; ++byte) {
        if (HighControlRange[byte - 0x80] == character)
            return static_cast<char>(byte);
    }
    return std::nullopt;
}

}   // namespace

QString CodePageText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += QChar(CharacterOf(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<QByteArray> CodePageBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // A lone surrogate becomes U+FFFD here, which the code page lacks as well.
    for (const char32_t character : text.toUcs4()) {
        const std::optional<char> byte = ByteOf(character);
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}
