#include "settings/CodePage.h"

#include <QStringDecoder>

QString ControlTextToStored(const QString& controlText)
{
    return CodePageText(controlText.toUtf8());
}

QString StoredToControlText(const QString& storedText)
{
    const std::optional<QByteArray> bytes = CodePageBytes(storedText);
    if (!bytes)
        return storedText;
    // A bad sequence is an error here, not a replacement character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString controlText = utf8(*bytes);
    return utf8.hasError() ? storedText : controlText;
}
