#include "filesystem/FolderIdSet.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t kFirstSlots = 1024;   // a power of two, as every later size

}   // namespace

bool TFolderIdSet::Insert(const TFolderId& id)
{
    // At most half full, so that a probe ends soon.
    if (2 * (FSize + 1) > FSlots.size())
        Grow();
    TSlot& slot = FSlots[SlotOf(id)];
    if (slot.Used)
        return false;
    slot = TSlot{id, true};
    ++FSize;
    return true;
}

// The slot that holds id, or the free one where it belongs; linear probing from the identity's hash.
std::size_t TFolderIdSet::SlotOf(const TFolderId& id) const
{
    const std::size_t mask = FSlots.size() - 1;
    // Node numbers of one volume often differ in their low bits only: the multiplication spreads them over the
    // high bits, which the shift keeps.
    const std::uint64_t mixed = (id.Node ^ (id.Volume * 0x9E3779B97F4A7C15ULL)) * 0x9E3779B97F4A7C15ULL;
    std::size_t at = std::size_t(mixed >> 32) & mask;
    while (FSlots[at].Used && FSlots[at].Id != id)
        at = (at + 1) & mask;
    return at;
}

void TFolderIdSet::Grow()
{
    const std::vector<TSlot> held =
        std::exchange(FSlots, std::vector<TSlot>(FSlots.empty() ? kFirstSlots : 2 * FSlots.size()));
    for (const TSlot& slot : held) {
        if (slot.Used)
            FSlots[SlotOf(slot.Id)] = slot;
    }
}
