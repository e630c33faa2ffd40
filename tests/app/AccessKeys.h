#pragma once
// Access keys as captions mark them.

#include <QChar>
#include <QString>

// The letter a caption marks with '&' for its access key ("&&" shows one '&'), upper case; none when it marks none.
QChar AccessLetter(const QString& caption);
