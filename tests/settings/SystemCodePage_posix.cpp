/*
 * Off Windows no other code page is ever reported, and the decoder is Qt's own, offered only when
 * Qt knows windows-1252.
 */
#include "SystemCodePage.h"

#include <QStringDecoder>

std::optional<std::string> OtherCodePageReason()
{
    return std::nullopt;
}

std::optional<TDecoder> SystemWindows1252Decoder()
{
    if (!QStringDecoder("windows-1252").isValid())
        return std::nullopt;
    return [](const QByteArray& bytes) {
        QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(bytes));
    };
}
