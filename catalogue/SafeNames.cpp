/*
 * Checks names by two opposite rules: file names may hold what is not on a refused list, Quake
 * paths only what is on an allowed one.
 */
#include "catalogue/SafeNames.h"

namespace {

bool IsQuakeNameCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' ||
           c == u'.';
}

}   // namespace

bool IsSafeFileName(QStringView name)
{
    if (name.isEmpty() || name.size() > 255 || name == u"." || name == u"..")
        return false;
    if (name.back() == u' ' || name.back() == u'.')
        return false;
    for (QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || QStringView(u"/\\:<>\"|?*").contains(c))
            return false;
    }
    return true;
}

bool IsSafeQuakePath(QStringView path)
{
    if (path.isEmpty() || path.size() > 64 || path.front() == u'-')
        return false;
    qsizetype partStart = 0;
    // Runs one step past the end, as if a '/' followed, so the last part is checked too: "quoth/"
    // ends in an empty part and is refused.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != u'/') {
            if (!IsQuakeNameCharacter(path[i].unicode()))
                return false;
            continue;
        }
        const QStringView part = path.mid(partStart, i - partStart);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        partStart = i + 1;
    }
    return true;
}
