#include "launch/EngineEndMessage.h"

QString EngineEndMessage(const TProcessEnd& end, const TEngineLog& output)
{
    QString message;
    if (end.Signal != 0) {
        message = QStringLiteral("The engine was ended by signal %1").arg(end.Signal);
        if (!end.SignalName.isEmpty())
            message += QStringLiteral(" (%1)").arg(end.SignalName);
        message += u'.';
    } else if (end.ExitCode != 0) {
        message = QStringLiteral("The engine ended with exit code %1.").arg(end.ExitCode);
    } else {
        return QString();
    }
    const QStringList lastLines = output.LastLines(kEngineEndLines);
    if (!lastLines.isEmpty())
        message += QStringLiteral("\n\n") + lastLines.join(u'\n');
    return message;
}
