#pragma once
// Lets test failures show Qt texts as UTF-8 text.

#include <QString>
#include <QStringView>

#include <ostream>

inline void PrintTo(QStringView text, std::ostream* out)
{
    *out << '"' << text.toString().toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    PrintTo(QStringView(text), out);
}
