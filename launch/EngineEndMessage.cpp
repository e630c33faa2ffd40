/*
 * Words the message for an engine that ended badly, from how the process ended and what it last
 * printed. A signal is reported first, then a nonzero exit code, which is worded as an exception
 * when it has the form of one. A normal end gives an empty text, which callers can take as nothing
 * to report.
 */
#include "launch/EngineEndMessage.h"

#include <QCoreApplication>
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
    // The table is built once and holds the untranslated names, marked for the translation tools;
    // the lookup translates at each call, so a language installed later still takes effect.
    static const std::pair<unsigned long, const char*> names[] = {
        {0xC0000005, QT_TRANSLATE_NOOP("Launch", "access violation")},
        {0xC00000FD, QT_TRANSLATE_NOOP("Launch", "stack overflow")},
        {0xC0000094, QT_TRANSLATE_NOOP("Launch", "integer divide by zero")},
        {0xC000001D, QT_TRANSLATE_NOOP("Launch", "illegal instruction")},
        {0xC0000096, QT_TRANSLATE_NOOP("Launch", "privileged instruction")},
        {0xC0000135, QT_TRANSLATE_NOOP("Launch", "DLL not found")},
        {0xC0000139, QT_TRANSLATE_NOOP("Launch", "entry point not found")},
        {0xC0000142, QT_TRANSLATE_NOOP("Launch", "DLL initialization failed")},
        {0xC0000374, QT_TRANSLATE_NOOP("Launch", "heap corruption")},
        {0xC0000409, QT_TRANSLATE_NOOP("Launch", "stack buffer overrun")},
        {0x80000003, QT_TRANSLATE_NOOP("Launch", "breakpoint")},
        {0xC000013A, QT_TRANSLATE_NOOP("Launch", "Ctrl+C")},
    };
    for (const auto& [status, name] : names) {
        if (status == code)
            return QCoreApplication::translate("Launch", name);
    }
    return QString();
}

QString EndedWithExitCode(unsigned long code)
{
    if (!IsExceptionStatus(code))
        return QCoreApplication::translate("Launch", "The engine ended with exit code %1.").arg(code);
    // Written as eight upper-case hexadecimal digits, the usual form of these codes: 3221225477
    // becomes C0000005, shown with its name, access violation.
    const QString status = QString::number(code, 16).toUpper().rightJustified(8, u'0');
    if (const QString name = ExceptionName(code); !name.isEmpty())
        return QCoreApplication::translate("Launch", "The engine ended with exception 0x%1 (%2).").arg(status, name);
    return QCoreApplication::translate("Launch", "The engine ended with exception 0x%1.").arg(status);
}

}   // namespace

QString EngineEndMessage(const TProcessEnd& end, const TEngineLog& output)
{
    QString message;
    // The signal is tested before the exit code, so an end that has both is told as the signal.
    if (end.Signal != 0) {
        message = end.SignalName.isEmpty()
                      ? QCoreApplication::translate("Launch", "The engine was ended by signal %1.").arg(end.Signal)
                      : QCoreApplication::translate("Launch", "The engine was ended by signal %1 (%2).")
                            .arg(QString::number(end.Signal), end.SignalName);
    } else if (end.ExitCode != 0) {
        message = EndedWithExitCode(end.ExitCode);
    } else {
        // Leaves before the log is read: output alone never makes a message.
        return QString();
    }
    // The engine's last words often hold the reason, so they follow after an empty line; with no
    // output the first sentence stands alone.
    const QStringList lastLines = output.LastLines(kEngineEndLines);
    if (!lastLines.isEmpty())
        message += QStringLiteral("\n\n") + lastLines.join(u'\n');
    return message;
}
