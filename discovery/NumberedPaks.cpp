/*
 * Builds each numbered name in turn and looks it up in the listing, so results follow the numbers,
 * not the listing's order.
 */
#include "discovery/NumberedPaks.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr int kLastPakNumber = 255;

}   // namespace

std::vector<std::size_t> NumberedPaks(const TFolderListing& folder)
{
    std::vector<std::size_t> paks;
    for (int number = 0; number <= kLastPakNumber; ++number) {
        char name[16] = "pak";
        // The longest name, pak255.pak, fills ten of the sixteen bytes, so neither write runs out
        // of room.
        char* end = std::to_chars(name + 3, name + sizeof name, number).ptr;
        end = std::copy_n(".pak", 4, end);
        const std::optional<std::size_t> entry = folder.Find(std::string_view(name, std::size_t(end - name)));
        if (!entry || !folder.IsFile(*entry))
            break;
        paks.push_back(*entry);
    }
    return paks;
}
