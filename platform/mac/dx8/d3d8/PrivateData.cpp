/*
 * Keeps a list of GUID and pointer pairs in which set leaves one entry for each GUID. A list not
 * made yet and a list without the GUID are different failures for get, while find answers null for
 * both.
 */
#include "platform/mac/dx8/d3d8/PrivateData.h"

#include <algorithm>

namespace dx8 {

HRESULT PrivateData::set(REFGUID tag, const void* data) {
    if (!mEntries)
        mEntries.emplace();
    auto same = std::find_if(mEntries->begin(), mEntries->end(), [&](const Entry& e) { return e.tag == tag; });
    if (same != mEntries->end())
        mEntries->erase(same);
    // The replaced pointer was dropped without a Release. The const goes because free calls
    // Release through the pointer.
    mEntries->push_back(Entry{tag, const_cast<void*>(data)});
    return D3D_OK;
}

HRESULT PrivateData::get(REFGUID tag, void* data) const {
    if (!mEntries)
        return D3DERR_INVALIDCALL;
    void* found = find(tag);
    // A null pointer can also come from an entry that free emptied, so the GUID is looked for
    // again: such an entry answers D3D_OK with null.
    if (!found && std::none_of(mEntries->begin(), mEntries->end(), [&](const Entry& e) { return e.tag == tag; }))
        return D3DERR_NOTFOUND;
    if (data)
        *static_cast<void**>(data) = found;
    return D3D_OK;
}

HRESULT PrivateData::free(REFGUID tag) {
    if (!mEntries)
        return D3DERR_INVALIDCALL;
    for (Entry& entry : *mEntries)
        if (entry.tag == tag && entry.data) {
            // Nothing records what was stored, so a GUID given to free must hold an
            // IDirect3DUnknown8 object.
            static_cast<IDirect3DUnknown8*>(entry.data)->Release();
            // Released once: a second free (or the texture's own at its end) must not release it again.
            entry.data = nullptr;
        }
    return D3D_OK;
}

void* PrivateData::find(REFGUID tag) const {
    if (!mEntries)
        return nullptr;
    for (const Entry& entry : *mEntries)
        if (entry.tag == tag)
            return entry.data;
    return nullptr;
}

}  // namespace dx8
