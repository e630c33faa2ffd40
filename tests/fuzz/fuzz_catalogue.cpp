// Feeds arbitrary bytes to the catalogue reader as a document. Reading either fails with a sentence and no release
// or gives releases whose ids and checksums are well-formed; what a release then makes of its command line and start
// maps is a safe Quake path, and searching the releases works on any text.

#include "catalogue/CatalogueDocument.h"
#include "catalogue/ReleaseSearch.h"
#include "catalogue/StartCommand.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Each input goes through ReadCatalogue once, and the reading's error decides what follows: a
// refusal is checked and ends the input there, otherwise every release is checked with its start
// arguments and start maps, and the whole list is then searched. The helpers answer yes or no for
// one rule each. A broken rule aborts, which the fuzzer reports as a crash together with the
// input.
bool IsLowerHex(const QByteArray& hex, qsizetype digits)
{
    if (hex.size() != digits)
        return false;
    for (const char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool IsDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Compares whole path parts with "..", so "a..b" passes and "a/../b" does not.
bool IsSafeStartName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'-') && !name.startsWith(u'/') && !name.contains(u'\\') &&
           !name.contains(u' ') && !name.contains(u';') && !name.contains(u'+') && !name.contains(u'"') &&
           !name.split(u'/').contains(QStringLiteral(".."));
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // fromRawData wraps the fuzzer's bytes without copying them; they stay valid until this
    // function returns.
    const TCatalogueReading reading =
        ReadCatalogue(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reading.Error.isEmpty()) {
        if (!reading.Releases.isEmpty() || !reading.Error.endsWith(u'.'))
            abort();
        return 0;
    }
    for (const TRelease& release : reading.Releases) {
        const bool sha256 = release.ChecksumKind == TChecksumKind::Sha256;
        // Only a SHA-256 has to be the release's id as well; with the other kind, 32 digits long,
        // any id that is not empty will do.
        if (!IsLowerHex(release.Checksum, sha256 ? 64 : 32) || release.Id.isEmpty() ||
            (sha256 && release.Id != QString::fromLatin1(release.Checksum)))
            abort();
        const TReleaseStart start = ReleaseStartArguments(release);
        if (!start.GameFolder.isEmpty() && !IsSafeStartName(start.GameFolder))
            abort();
        // An option with a value moves i past that value, so the value is not judged as an option.
        // A -game with no value, or with one other than GameFolder, falls through to the list of
        // plain options and aborts.
        for (qsizetype i = 0; i < start.Arguments.size(); ++i) {
            const QString& argument = start.Arguments[i];
            const bool hasValue = i + 1 < start.Arguments.size();
            if (argument == u"-game" && hasValue && start.Arguments[i + 1] == start.GameFolder)
                ++i;
            else if (argument == u"-heapsize" && hasValue && IsDigits(start.Arguments[i + 1]))
                ++i;
            else if (!QStringList({"-hipnotic", "-rogue", "-quoth", "-nehahra"}).contains(argument))
                abort();
        }
        for (const QString& map : ReleaseStartMaps(release)) {
            if (!IsSafeStartName(map))
                abort();
        }
    }
    const TReleaseSearch search(reading.Releases);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, 16)));
    // The answers are not looked at: the search only has to get through any text without crashing.
    for (int i = 0; i < reading.Releases.size(); ++i)
        search.Matches(i, typed);
    return 0;
}
