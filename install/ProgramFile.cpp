/*
 * Judges a path by its file name alone, without opening the file: first by the text after the last
 * dot, then by any ".so." that only a version follows.
 */
#include "install/ProgramFile.h"

#include "vocabulary/AsciiCase.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, 11> kProgramExtensions = {u"exe", u"dll", u"com", u"bat", u"cmd", u"ps1",
                                                            u"scr", u"lnk", u"jar", u"sh",  u"so"};

bool IsProgramExtension(QStringView extension)
{
    return std::any_of(kProgramExtensions.begin(), kProgramExtensions.end(),
                       [&](QStringView program) { return SameTextIgnoringAsciiCase(extension, program); });
}

// "1", "1.2": what the system's loader takes after ".so".
bool IsVersion(QStringView text)
{
    return !text.isEmpty() && !text.startsWith(u'.') && !text.endsWith(u'.') &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
}

}   // namespace

bool IsProgramFile(QStringView path)
{
    const QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    if (IsProgramExtension(name.mid(dot + 1)))
        return true;
    // libfoo.so.1.2: the versions come after the shared object's extension.
    for (qsizetype so = name.indexOf(u".so.", 0, Qt::CaseInsensitive); so >= 0;
         so = name.indexOf(u".so.", so + 1, Qt::CaseInsensitive)) {
        // The 4 skips ".so." itself: "libfoo.so.1.2" leaves "1.2" and matches. In "a.so.b.so.1"
        // the first try leaves "b.so.1", which is no version, and the next leaves "1".
        if (IsVersion(name.mid(so + 4)))
            return true;
    }
    return false;
}
