// Windows' light-theme flag read from the registry, from keys of the test's own under HKEY_CURRENT_USER: the user's
// own setting is never written.

#include "app/ColourScheme.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <iterator>

#include <windows.h>

namespace {

// Stores one registry value per case through the Windows API, lets ReadLightThemeValue read it
// back, and compares the kind and number found. SetUp picks a random key so that runs do not meet,
// each case uses a subkey of it, and TearDown deletes the whole tree.
class LightThemeValueInTheRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTestKey = QStringLiteral("Software\\Ostryx tests\\") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Wide(FTestKey)); }

    // The pointer leads into the text's own buffer, so it holds only while that string lives
    // unchanged; wchar_t has 16 bits on Windows.
    static LPCWSTR Wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

    QString FTestKey;
};

TEST_F(LightThemeValueInTheRegistry, IsReadWithItsType)
{
    using TStored = TLightThemeValue::TStored;
    const DWORD zero = 0, one = 1;
    // With its terminator this is 4 bytes, the size of a DWORD, so the type alone tells the two
    // apart.
    const wchar_t zeroText[] = L"0";
    const struct {
        const char* Case;
        const wchar_t* ValueName;   // none: the key is not made at all
        DWORD Type;
        const void* Data;
        DWORD Size;
        TStored Stored;
        quint32 Dword;
    } cases[]{{"no key", nullptr, REG_NONE, nullptr, 0, TStored::Absent, 0},
              {"another value only", L"SystemUsesLightTheme", REG_DWORD, &zero, sizeof zero, TStored::Absent, 0},
              {"DWORD 0", L"AppsUseLightTheme", REG_DWORD, &zero, sizeof zero, TStored::Dword, 0},
              {"DWORD 1", L"AppsUseLightTheme", REG_DWORD, &one, sizeof one, TStored::Dword, 1},
              {"text 0", L"AppsUseLightTheme", REG_SZ, zeroText, sizeof zeroText, TStored::OtherType, 0}};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Case);
        const QString key = FTestKey + "\\" + QString::number(i);
        // RegSetKeyValueW creates a missing key, so skipping the call is what leaves the key
        // absent.
        if (c.ValueName) {
            ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Wide(key), c.ValueName, c.Type, c.Data, c.Size),
                      ERROR_SUCCESS);
        }
        const TLightThemeValue read = ReadLightThemeValue(key);
        EXPECT_EQ(read.Stored, c.Stored);
        EXPECT_EQ(read.Dword, c.Dword);
    }
}

}   // namespace
