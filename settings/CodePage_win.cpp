#include "settings/CodePage.h"

#include <QByteArray>

#include <windows.h>

namespace {

// Windows encodes each half of a surrogate pair on its own, so a character beyond the BMP that the code page lacks
// would give two default characters. A lone high surrogate, which no 8-bit code page holds, stands for the whole
// pair and gives one.
QString OneUnitPerCharacter(const QString& text)
{
    QString units;
    units.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        units += text[i];
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return units;
}

} // namespace

QString ControlTextToStored(const QString& controlText)
{
    const QByteArray bytes = controlText.toUtf8();
    if (bytes.isEmpty())
        return QString();
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString stored(length, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()),
                        reinterpret_cast<wchar_t*>(stored.data()), length);
    return stored;
}

QString StoredToControlText(const QString& storedText)
{
    if (storedText.isEmpty())
        return QString();
    // No look-alike substitution: a missing character becomes the code page's default character. UTF-8 as the
    // ANSI code page holds every character and accepts no flags.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const QString units = utf8 ? storedText : OneUnitPerCharacter(storedText);
    const auto* wide = reinterpret_cast<const wchar_t*>(units.utf16());
    const int length = WideCharToMultiByte(CP_ACP, flags, wide, int(units.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, flags, wide, int(units.size()), bytes.data(), length, nullptr, nullptr);
    return QString::fromUtf8(bytes);
}
