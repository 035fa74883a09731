#pragma once
// What callers leave on a texture under a GUID: the data pointer itself, not a copy of what it points to.
// The list is made on the first set; the objects stored are released only when asked.
#include "platform/mac/D3D8.h"

#include <optional>
#include <vector>

namespace dx8 {

class PrivateData {
public:
    // Replaces an entry with the same GUID.
    HRESULT set(REFGUID tag, const void* data);
    // Writes the stored pointer to *data: 0x8876086C without a list, 0x88760866 for an unknown GUID.
    HRESULT get(REFGUID tag, void* data) const;
    // Releases the objects stored under the GUID; their entries stay, holding null. 0x8876086C without a list.
    HRESULT free(REFGUID tag);
    // The first pointer stored under the GUID, or null.
    void* find(REFGUID tag) const;

private:
    struct Entry {
        GUID tag;
        void* data;
    };
    std::optional<std::vector<Entry>> mEntries;
};

}  // namespace dx8
