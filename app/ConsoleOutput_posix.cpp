/*
 * Writes UTF-8 to stdout or stderr and flushes at once, so no text lingers in the stream's buffer.
 */
#include "app/ConsoleOutput.h"

#include <QByteArray>

#include <cstdio>

void WriteToConsole(TConsoleStream stream, QStringView text)
{
    std::FILE* file = stream == TConsoleStream::Output ? stdout : stderr;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fflush(file);
}
