// A release's zip is refused before any request when nothing bounds its size or it cannot fit.
#include "tests/QStringPrinter.h"

#include "catalogue/CatalogueDocument.h"
#include "download/DownloadRefusal.h"

#include <gtest/gtest.h>

namespace {

// The one release of a JSON document whose record has this "bytes" member (none when empty).
TRelease ReleaseWithBytes(const QByteArray& bytes)
{
    const QByteArray member = bytes.isEmpty() ? QByteArray() : ", \"bytes\": " + bytes;
    const TCatalogueReading reading = ReadCatalogue("[{\"sha256\": \"" + QByteArray(64, 'a') + "\"" + member +
                                                    ", \"urls\": [\"https://x.org/a.zip\"]}]");
    EXPECT_EQ(reading.Releases.size(), 1);
    return reading.Releases.value(0);
}

TEST(DownloadRefusal, ASizeTheCatalogueDoesNotGiveOrThatDoesNotFitIsRefused)
{
    const QString unknown = "The catalogue does not say how large Big Map is, so it is not downloaded.";
    const struct {
        QByteArray Bytes;
        qint64 Free;
        QString Refusal;
    } cases[] = {
        {"", 1'000'000, unknown},
        {"1e999", 1'000'000, unknown},
        {"-5", 1'000'000, unknown},
        {"2.5", 1'000'000, unknown},
        {"20000", 1'000'000, ""},
        {"20000", 20000, ""},
        {"20000", -1, ""},   // the system cannot tell: the transfer's own bound still holds
        {"20000", 12000, "There is not enough free space in \"downloads\": 20.0 kB are needed, 12.0 kB are free."},
        {"3000000", 1500, "There is not enough free space in \"downloads\": 3.0 MB are needed, 1.5 kB are free."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes.toStdString() + " " + std::to_string(c.Free));
        EXPECT_EQ(DownloadRefusal(ReleaseWithBytes(c.Bytes), "Big Map", "downloads", c.Free), c.Refusal);
    }
}

}   // namespace
