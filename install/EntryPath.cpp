#include "install/EntryPath.h"

#include "vocabulary/AsciiCase.h"

#include <QStringList>

namespace {

bool IsWindowsDeviceName(QStringView part)
{
    // A device name is one with any extension, and with blanks before it: "nul.txt" and "nul .txt" open the
    // device too.
    QStringView stem = part.left(part.indexOf(u'.'));
    while (stem.endsWith(u' '))
        stem.chop(1);
    static const QStringList kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const QString& device : kDevices) {
        if (SameTextIgnoringAsciiCase(stem, device))
            return true;
    }
    // COM and LPT take a digit from 0 to 9 or a superscript one, two or three.
    const bool numbered = stem.size() == 4 && ((stem[3] >= u'0' && stem[3] <= u'9') || stem[3] == u'\u00B9' ||
                                               stem[3] == u'\u00B2' || stem[3] == u'\u00B3');
    return numbered &&
           (SameTextIgnoringAsciiCase(stem.left(3), u"COM") || SameTextIgnoringAsciiCase(stem.left(3), u"LPT"));
}

bool IsSafePart(QStringView part)
{
    if (part == u".." || part.endsWith(u'.') || part.endsWith(u' ') || IsWindowsDeviceName(part))
        return false;
    for (const QChar c : part) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"<>:\"|?*").contains(c))
            return false;
    }
    return true;
}

}   // namespace

std::optional<QString> SafeRelativePath(QStringView path)
{
    QString separated = path.toString();
    separated.replace(u'\\', u'/');
    if (separated.startsWith(u'/'))
        return std::nullopt;
    QStringList kept;
    for (const QString& part : separated.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (!IsSafePart(part))
            return std::nullopt;
        kept.append(part);
    }
    return kept.join(u'/');
}

QString FoldedPath(const QString& path)
{
    return path.toCaseFolded();
}
