/*
 * Chains UTF-8 and the code page, reading in the reverse order of writing; text failing either
 * step returns unchanged.
 */
#include "settings/CodePage.h"

#include "vocabulary/Utf8Text.h"

QString ControlTextToStored(const QString& controlText)
{
    return CodePageText(controlText.toUtf8());
}

QString StoredToControlText(const QString& storedText)
{
    const std::optional<QByteArray> bytes = CodePageBytes(storedText);
    if (!bytes)
        return storedText;
    return Utf8Text(*bytes).value_or(storedText);
}
