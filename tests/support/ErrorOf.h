#pragma once
// The error an action raises, as a text a test can compare.

#include <QString>

#include <stdexcept>
#include <utility>

// What ErrorOf gives for an action that throws nothing.
inline const QString NoError = QStringLiteral("<no error>");

// The message of the std::runtime_error that action throws, read as UTF-8, or NoError when it throws none.
template <typename TAction>
QString ErrorOf(TAction&& action)
{
    try {
        std::forward<TAction>(action)();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return NoError;
}
