#pragma once
// The texts that stand for Boolean and integer values in the settings file.

#include <QString>

#include <optional>

QString BooleanToText(bool value);   // "True" or "False"
// "true" or "false" in any mix of ASCII letter case; any other text gives no value.
std::optional<bool> TextToBoolean(const QString& text);

QString IntegerToText(int value);   // decimal, "-" before a negative number
// A signed 32-bit integer: leading blanks and tabs, an optional sign, then decimal digits, or hexadecimal ones
// after "$", "x" or "0x" (x in either case), binary after "%", octal after "&". Anything after the digits, no
// digits at all or a value outside the 32-bit range gives no value.
std::optional<int> TextToInteger(const QString& text);
