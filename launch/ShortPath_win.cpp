/*
 * Fits a path into a length limit by falling back on the volume's 8.3 names. The path is first
 * made absolute with backslashes, and a short form is looked up only when that text is too long.
 * The lookup runs on an extended path, whose prefix is taken off again before the result is
 * measured.
 */
#include "launch/ShortPath_win.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace {

// GetShortPathNameW reads a path beyond MAX_PATH only in its extended form.
const QString kExtended = QStringLiteral("\\\\?\\");
const QString kExtendedUnc = QStringLiteral("\\\\?\\UNC\\");

QString Extended(const QString& path)
{
    // A share's own two backslashes give way to the prefix: \\server\share becomes
    // \\?\UNC\server\share, while C:\Games becomes \\?\C:\Games.
    return path.startsWith(QStringLiteral("\\\\")) ? kExtendedUnc + path.mid(2) : kExtended + path;
}

QString WithoutExtension(const QString& path)
{
    // Tested first because the UNC prefix also begins with the plain one, whose removal alone
    // would leave UNC\server\share.
    if (path.startsWith(kExtendedUnc))
        return QStringLiteral("\\\\") + path.mid(kExtendedUnc.size());
    return path.startsWith(kExtended) ? path.mid(kExtended.size()) : path;
}

QString ShortForm(const QString& path)
{
    const std::wstring extended = Extended(path).toStdWString();
    std::wstring buffer(GetShortPathNameW(extended.c_str(), nullptr, 0), L'\0');   // with its terminating null
    const DWORD length = GetShortPathNameW(extended.c_str(), buffer.data(), DWORD(buffer.size()));
    // Success gives the length without the null, so a length that reaches the buffer's size means
    // the path did not fit.
    if (length == 0 || length >= buffer.size())
        return QString();
    return WithoutExtension(QString::fromWCharArray(buffer.data(), length));
}

}   // namespace

QString PathWithin(const QString& path, qsizetype maxLength)
{
    const QString native = QDir::toNativeSeparators(QDir(path).absolutePath());
    if (native.size() <= maxLength)
        return native;
    const QString shortForm = ShortForm(native);
    // A failed lookup passes this test as a text of length 0 and so comes back empty too.
    return shortForm.size() <= maxLength ? shortForm : QString();
}
