#include "settings/CodePage.h"

#include "vocabulary/AnsiCodePage_win.h"

#include <windows.h>

QString CodePageText(QByteArrayView bytes)
{
    return AnsiCodePageText(bytes);
}

std::optional<QByteArray> CodePageBytes(const QString& text)
{
    if (text.isEmpty())
        return QByteArray();
    // No look-alike substitution: a character the code page lacks is one it lacks. UTF-8 as the ANSI code page
    // holds every character; only a lone surrogate fails there, and it takes other flags and no default character.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = WideCharToMultiByte(CP_ACP, flags, wide, int(text.size()), nullptr, 0, nullptr, usedDefaultOut);
    if (length == 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, flags, wide, int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}
