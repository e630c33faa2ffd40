#include "settings/CodePage.h"

#include <QByteArray>

#include <windows.h>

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
    // ANSI code page accepts no flags.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto* wide = reinterpret_cast<const wchar_t*>(storedText.utf16());
    const int length = WideCharToMultiByte(CP_ACP, flags, wide, int(storedText.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, flags, wide, int(storedText.size()), bytes.data(), length, nullptr, nullptr);
    return QString::fromUtf8(bytes);
}
