// The code-page conversion between the window's texts and the stored texts (Windows-1252 off Windows).
#include "SettingsTestSupport.h"

#include "settings/CodePage.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

struct TCodePageCase {
    const char16_t* Control;
    const char16_t* Stored;
};

TEST(CodePage, ControlTextIsStoredAsItsUtf8BytesInWindows1252)
{
    const TCodePageCase cases[] = {
        {u"C:\\Quake", u"C:\\Quake"},
        {u"C:\\Spiele\\Qu\u00e4ke", u"C:\\Spiele\\Qu\u00c3\u00a4ke"},
        {u"\u20ac", u"\u00e2\u201a\u00ac"},                          // E2 82 AC: 0x82 is a Windows-1252 quote
        {u"\u0141\u0178\u0150\u0161", u"\u00c5\u0081\u00c5\u00b8\u00c5\u0090\u00c5\u00a1"},   // 0x81, 0x90 unassigned
        {u"\u00cd\u00cf\u00dd", u"\u00c3\u008d\u00c3\u008f\u00c3\u009d"},                    // 0x8D, 0x8F, 0x9D unassigned
        {u"\U0001F600", u"\u00f0\u0178\u02dc\u20ac"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString control = QString::fromUtf16(c.Control), stored = QString::fromUtf16(c.Stored);
        EXPECT_EQ(ControlTextToStored(control), stored) << control.toStdString();
        EXPECT_EQ(StoredToControlText(stored), control) << control.toStdString();
    }
}

TEST(CodePage, EveryCharacterRoundTripsAndAgreesWithWindows1252)
{
    QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1252 decoder to compare with";
    // All of the BMP and a sample above it: their UTF-8 forms hold every byte that UTF-8 uses.
    int failures = 0;
    for (char32_t codePoint = 1; codePoint < 0x110000 && failures < 5; codePoint += codePoint < 0x10000 ? 1 : 0x1F1) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        const QString control = QString::fromUcs4(&codePoint, 1);
        const QString stored = ControlTextToStored(control);
        const bool agrees = stored == windows1252.decode(control.toUtf8()) && StoredToControlText(stored) == control;
        if (!agrees)
            ++failures;
        EXPECT_TRUE(agrees) << "U+" << std::hex << uint(codePoint);
    }
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EXPECT_EQ(StoredToControlText(u"a\u03a9b\u4e2dc"_qs), "a?b?c");
    EXPECT_EQ(StoredToControlText(u"\U0001F600"_qs), "?") << "one mark per character, not per UTF-16 unit";
    // A stored character that is not the start of a UTF-8 sequence gives bytes that are not UTF-8.
    EXPECT_EQ(StoredToControlText(u"Qu\u00e4ke"_qs), u"Qu\ufffdke"_qs);
}

} // namespace
