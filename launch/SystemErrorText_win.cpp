/*
 * Asks Windows for the message of an error code, fills its placeholders with the subject and trims
 * the end so that the text can stand inside a longer sentence.
 */
#include "launch/SystemErrorText.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace {

// FormatMessageW reads at most %99; every insert the text may name gets the subject.
constexpr int kInsertCount = 99;

}   // namespace

QString SystemErrorText(unsigned long code, const QString& subject)
{
    const std::wstring insert = QDir::toNativeSeparators(subject).toStdWString();
    DWORD_PTR inserts[kInsertCount];
    // All the slots point into insert, which must therefore outlive the FormatMessageW call.
    for (DWORD_PTR& each : inserts)
        each = reinterpret_cast<DWORD_PTR>(insert.c_str());
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, hence
    // the cast of a pointer to the pointer; LocalFree releases it, and accepts the null left by a
    // failure.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, reinterpret_cast<va_list*>(inserts));
    QString text = length > 0 ? QString::fromWCharArray(buffer, length) : QString();
    LocalFree(buffer);
    // Line breaks and blanks go first, since they follow the full stop: "Access is denied.\r\n"
    // ends as "Access is denied".
    while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' '))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}
