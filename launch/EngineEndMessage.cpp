#include "launch/EngineEndMessage.h"

#include <utility>

namespace {

// A program that an exception ended has the exception's status as its exit code on Windows: an error status, or
// the breakpoint's.
bool IsExceptionStatus(unsigned long code)
{
    return code >= 0xC0000000 || code == 0x80000003;
}

// The names of the exceptions that end programs most often; empty for the others.
QString ExceptionName(unsigned long code)
{
    static const std::pair<unsigned long, const char*> names[] = {
        {0xC0000005, "access violation"},
        {0xC00000FD, "stack overflow"},
        {0xC0000094, "integer divide by zero"},
        {0xC000001D, "illegal instruction"},
        {0xC0000096, "privileged instruction"},
        {0xC0000135, "DLL not found"},
        {0xC0000139, "entry point not found"},
        {0xC0000142, "DLL initialization failed"},
        {0xC0000374, "heap corruption"},
        {0xC0000409, "stack buffer overrun"},
        {0x80000003, "breakpoint"},
        {0xC000013A, "Ctrl+C"},
    };
    for (const auto& [status, name] : names) {
        if (status == code)
            return QString::fromLatin1(name);
    }
    return QString();
}

QString EndedWithExitCode(unsigned long code)
{
    if (!IsExceptionStatus(code))
        return QStringLiteral("The engine ended with exit code %1.").arg(code);
    const QString status = QString::number(code, 16).toUpper().rightJustified(8, u'0');
    QString message = QStringLiteral("The engine ended with exception 0x%1").arg(status);
    if (const QString name = ExceptionName(code); !name.isEmpty())
        message += QStringLiteral(" (%1)").arg(name);
    return message + u'.';
}

}   // namespace

QString EngineEndMessage(const TProcessEnd& end, const TEngineLog& output)
{
    QString message;
    if (end.Signal != 0) {
        message = QStringLiteral("The engine was ended by signal %1").arg(end.Signal);
        if (!end.SignalName.isEmpty())
            message += QStringLiteral(" (%1)").arg(end.SignalName);
        message += u'.';
    } else if (end.ExitCode != 0) {
        message = EndedWithExitCode(end.ExitCode);
    } else {
        return QString();
    }
    const QStringList lastLines = output.LastLines(kEngineEndLines);
    if (!lastLines.isEmpty())
        message += QStringLiteral("\n\n") + lastLines.join(u'\n');
    return message;
}
