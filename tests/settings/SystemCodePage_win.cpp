/*
 * Asks Windows for the ANSI code page and decodes with 1252 named outright, so the decoder gives
 * the same text whatever that code page is.
 */
#include "SystemCodePage.h"

#include <windows.h>

std::optional<std::string> OtherCodePageReason()
{
    const UINT codePage = GetACP();
    if (codePage == 1252)
        return std::nullopt;
    return "the ANSI code page is " + std::to_string(codePage) + ", not Windows-1252";
}

std::optional<TDecoder> SystemWindows1252Decoder()
{
    return [](const QByteArray& bytes) {
        // Without an output buffer the call only returns the length in UTF-16 units; the second
        // call fills a string of exactly that size.
        const int length = MultiByteToWideChar(1252, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
        QString text(length, Qt::Uninitialized);
        MultiByteToWideChar(1252, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()),
                            length);
        return text;
    };
}
