#pragma once
// Text in the system's ANSI code page, as Windows programs write it when they do not write Unicode.

#include <QByteArrayView>
#include <QString>

#include <windows.h>

inline QString AnsiCodePageText(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}
