// Names from outside made safe: Windows' device names are refused in every spelling that opens the device, names
// that only look like them are kept.
#include "tests/QStringPrinter.h"

#include "install/EntryPath.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryPath, RefusesEveryDeviceNameOfWindowsAndKeepsNamesThatOnlyLookLikeOne)
{
    const struct {
        const char* Name;   // UTF-8
        bool Refused;
    } cases[] = {
        {"CON", true},
        {"maps/nul.txt", true},
        {"aux.tar.gz", true},
        {"nul .txt", true},   // the blanks before the extension are dropped too
        {"COM0", true},
        {"com9.bsp", true},
        {"LPT0", true},
        {"lpt5.cfg", true},
        {"COM\u00B9", true},
        {"com\u00B2.txt", true},
        {"LPT\u00B3", true},
        {"lpt\u00B9.dat", true},
        {"CONIN$", true},
        {"conout$.log", true},
        {"id1/CONOUT$/x.bsp", true},
        {"COM10", false},
        {"COMA", false},
        {"COM\u2074", false},   // superscript four is no port
        {"LPT", false},
        {"CONSOLE.txt", false},
        {"CONIN", false},
        {"con-notes.txt", false},
        {"maps/e1m1.bsp", false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(!SafeRelativePath(name).has_value(), c.Refused);
    }
}

}   // namespace
