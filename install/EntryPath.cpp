#include "install/EntryPath.h"

#include "vocabulary/AsciiCase.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsWindowsDeviceName(QStringView part)
{
    // A device name is one with any extension, and with blanks before it: "nul.txt" and "nul .txt" open the
    // device too.
    QStringView stem = part.left(part.indexOf(u'.'));
    while (stem.endsWith(u' '))
        stem.chop(1);
    static constexpr QStringView kDevices[] = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
    for (const QStringView device : kDevices) {
        if (SameTextIgnoringAsciiCase(stem, device))
            return true;
    }
    // COM and LPT take a digit from 0 to 9 or a superscript one, two or three.
    const bool numbered = stem.size() == 4 && ((stem[3] >= u'0' && stem[3] <= u'9') || stem[3] == u'\u00B9' ||
                                               stem[3] == u'\u00B2' || stem[3] == u'\u00B3');
    return numbered &&
           (SameTextIgnoringAsciiCase(stem.left(3), u"COM") || SameTextIgnoringAsciiCase(stem.left(3), u"LPT"));
}

bool IsRefusedCharacter(char16_t c)
{
    switch (c) {
    case u'<':
    case u'>':
    case u':':
    case u'"':
    case u'|':
    case u'?':
    case u'*':
    case 0x7F:
        return true;
    default:
        return c < 0x20;
    }
}

bool IsSafePart(QStringView part)
{
    if (part == u".." || part.endsWith(u'.') || part.endsWith(u' ') || IsWindowsDeviceName(part))
        return false;
    return std::none_of(part.cbegin(), part.cend(), [](QChar c) { return IsRefusedCharacter(c.unicode()); });
}

}   // namespace

std::optional<QString> SafeRelativePath(const QString& path)
{
    if (path.startsWith(u'/') || path.startsWith(u'\\'))
        return std::nullopt;
    // Each part checked in place; a path already in the form given back (most are) is given back as it is, shared.
    bool asGiven = true;
    qsizetype partStart = 0;
    for (qsizetype at = 0; at <= path.size(); ++at) {
        const bool partEnds = at == path.size() || path[at] == u'/' || path[at] == u'\\';
        if (!partEnds)
            continue;
        asGiven = asGiven && (at == path.size() || path[at] == u'/');
        const QStringView part = QStringView(path).sliced(partStart, at - partStart);
        if (part.isEmpty() || part == u".")
            asGiven = asGiven && path.isEmpty();
        else if (!IsSafePart(part))
            return std::nullopt;
        partStart = at + 1;
    }
    if (asGiven)
        return path;
    QString separated = path;
    separated.replace(u'\\', u'/');
    QStringList kept;
    for (const QString& part : separated.split(u'/', Qt::SkipEmptyParts)) {
        if (part != u".")
            kept.append(part);
    }
    return kept.join(u'/');
}

QString FoldedPath(const QString& path)
{
    return path.toCaseFolded();
}
