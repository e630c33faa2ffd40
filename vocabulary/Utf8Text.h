#pragma once
// Bytes read as UTF-8 only where they are UTF-8: a bad sequence makes them something else, not a replacement
// character.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

inline std::optional<QString> Utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
