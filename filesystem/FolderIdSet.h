#pragma once
// The folders a walk has entered, by identity. A walk over thousands of folders asks for each one: the set keeps
// the identities in one flat table, with no allocation per folder.

#include "filesystem/FolderListing.h"

#include <cstddef>
#include <vector>

class TFolderIdSet {
public:
    // Adds id; false when it was there already.
    bool Insert(const TFolderId& id);

private:
    struct TSlot {
        TFolderId Id;
        bool Used = false;
    };

    std::size_t SlotOf(const TFolderId& id) const;
    void Grow();

    std::vector<TSlot> FSlots;
    std::size_t FSize = 0;
};
