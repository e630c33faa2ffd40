#include "launch/SystemErrorText.h"

#include <cstring>

QString SystemErrorText(unsigned long code, const QString& /*subject*/)
{
    char buffer[256];
    // The GNU strerror_r, which may return its own static text instead of filling the buffer.
    const char* text = ::strerror_r(int(code), buffer, sizeof(buffer));
    return QString::fromLocal8Bit(text);
}
