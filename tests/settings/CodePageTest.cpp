// The code-page conversion between the window's texts and the stored texts (Windows-1252 off Windows, the ANSI code
// page on Windows; these tests expect 1252 there too).
#include "SystemCodePage.h"
#include "tests/QStringPrinter.h"

#include "settings/CodePage.h"

#include <gtest/gtest.h>

namespace {

struct TCodePageCase {
    const char16_t* Control;
    const char16_t* Stored;
};

class CodePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::optional<std::string> reason = OtherCodePageReason())
            GTEST_SKIP() << "the cases hold for Windows-1252 only, and " << *reason;
    }
};

TEST_F(CodePage, ControlTextIsStoredAsItsUtf8BytesInWindows1252)
{
    const TCodePageCase cases[] = {
        {u"C:\\Quake", u"C:\\Quake"},
        {u"C:\\Spiele\\Qu\u00e4ke", u"C:\\Spiele\\Qu\u00c3\u00a4ke"},
        {u"\u20ac", u"\u00e2\u201a\u00ac"},   // E2 82 AC: 0x82 is a Windows-1252 quote
        {u"\u0141\u0178\u0150\u0161", u"\u00c5\u0081\u00c5\u00b8\u00c5\u0090\u00c5\u00a1"},   // 0x81, 0x90 unassigned
        {u"\u00cd\u00cf\u00dd", u"\u00c3\u008d\u00c3\u008f\u00c3\u009d"},   // 0x8D, 0x8F, 0x9D unassigned
        {u"\U0001F600", u"\u00f0\u0178\u02dc\u20ac"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString control = QString::fromUtf16(c.Control), stored = QString::fromUtf16(c.Stored);
        EXPECT_EQ(ControlTextToStored(control), stored) << control.toStdString();
        EXPECT_EQ(StoredToControlText(stored), control) << control.toStdString();
    }
}

TEST_F(CodePage, EveryCharacterRoundTripsAndAgreesWithWindows1252)
{
    const std::optional<TDecoder> windows1252 = SystemWindows1252Decoder();
    if (!windows1252)
        GTEST_SKIP() << "this Qt has no Windows-1252 decoder to compare with";
    // All of the BMP and a sample above it: their UTF-8 forms hold every byte that UTF-8 uses.
    int failures = 0;
    for (char32_t codePoint = 1; codePoint < 0x110000 && failures < 5; codePoint += codePoint < 0x10000 ? 1 : 0x1F1) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        const QString control = QString::fromUcs4(&codePoint, 1);
        const QString stored = ControlTextToStored(control);
        const bool agrees = stored == (*windows1252)(control.toUtf8()) && StoredToControlText(stored) == control;
        if (!agrees)
            ++failures;
        EXPECT_TRUE(agrees) << "U+" << std::hex << uint(codePoint);
    }
}

TEST_F(CodePage, EveryByteDecodesAsInWindows1252AndRoundTrips)
{
    const std::optional<TDecoder> windows1252 = SystemWindows1252Decoder();
    if (!windows1252)
        GTEST_SKIP() << "this Qt has no Windows-1252 decoder to compare with";
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QString text = CodePageText(everyByte);
    EXPECT_EQ(text, (*windows1252)(everyByte));
    EXPECT_EQ(CodePageBytes(text), everyByte);
}

TEST_F(CodePage, StoredTextsNotInTheLaunchersFormAreTakenAsTheyStand)
{
    const TCodePageCase cases[] = {
        // written by the launcher: decoded
        {u"C:\\Quake", u"C:\\Quake"},
        {u"Qu\u00e4ke", u"Qu\u00c3\u00a4ke"},
        {u"\u65e5\u672c", u"\u00e6\u2014\u00a5\u00e6\u0153\u00ac"},
        // that form by accident: no different from the launcher's "\u00e4"
        {u"\u00e4", u"\u00c3\u00a4"},
        // characters the code page lacks: as written
        {u"Qu\u00e4ke \u65e5\u672c", u"Qu\u00e4ke \u65e5\u672c"},
        {u"\U0001F600", u"\U0001F600"},
        {u"\xD83Dx", u"\xD83Dx"},   // a lone surrogate
        // in the code page, but the bytes are no UTF-8: as written
        {u"Qu\u00e4ke", u"Qu\u00e4ke"},   // E4 alone
        {u"\u00c3", u"\u00c3"},   // a sequence cut short
        {u"\u00e2\u201a", u"\u00e2\u201a"},
        {u"\u00c0\u00af", u"\u00c0\u00af"},   // an overlong '/'
        {u"\u00ed\u00a0\u20ac", u"\u00ed\u00a0\u20ac"},   // a surrogate encoded in UTF-8
        {u"\u00f4\u0090\u20ac\u20ac", u"\u00f4\u0090\u20ac\u20ac"},   // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf16(c.Stored);
        EXPECT_EQ(StoredToControlText(stored), QString::fromUtf16(c.Control)) << "case " << &c - cases;
    }
}

}   // namespace
