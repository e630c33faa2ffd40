#pragma once
// The system's own words for an error number, for messages the player reads.

#include <QString>

// The text the system gives for code (errno on POSIX, a system error code on Windows), without a full stop or line
// break at its end; empty when the system has none. On Windows, a text that names its subject (as "%1 is not a
// valid Win32 application") names subject there.
QString SystemErrorText(unsigned long code, const QString& subject);
