/*
 * Records state changes into one program-wide list, replays or refreshes such lists through a
 * device's own setters and getters, and stores finished ones by handle. A block begins with
 * StartRecording, grows with each Record call and leaves the recorder at StopRecording, which
 * passes ownership on; StateBlockTable::add then takes it over. Until then the list is in no
 * table, so code that must reach every list has to look in the recorder as well.
 */
#include "platform/mac/dx8/d3d8/StateBlocks.h"

namespace dx8 {

namespace {

// A null pointer here is what not recording means; an empty list is a recording without changes so
// far.
std::unique_ptr<StateBlockList>& recording() {
    static std::unique_ptr<StateBlockList> list;
    return list;
}

// Does nothing when no recording runs, so callers need not ask first.
void record(const StateChangeRec& change) {
    if (recording())
        recording()->push_back(change);
}

// The entry stays with a null texture, so applying the block clears that stage.
void forget(StateBlockList& list, const IDirect3DBaseTexture8* texture) {
    for (StateChangeRec& change : list)
        if (change.kind == StateChangeRec::kTexture && change.texture == texture)
            change.texture = nullptr;
}

}  // namespace

HRESULT StateBlock_StartRecording() {
    // A list still being recorded is destroyed and replaced by an empty one.
    recording() = std::make_unique<StateBlockList>();
    return D3D_OK;
}

// Moving out leaves the recorder null, which ends the recording.
std::unique_ptr<StateBlockList> StateBlock_StopRecording() { return std::move(recording()); }

bool StateBlock_IsRecording() { return recording() != nullptr; }

void StateBlock_RecordSetRenderState(D3DRENDERSTATETYPE type, DWORD value) {
    record({StateChangeRec::kRenderState, type, 0, value, nullptr});
}

void StateBlock_RecordSetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    record({StateChangeRec::kStageState, type, stage, value, nullptr});
}

void StateBlock_RecordSetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    record({StateChangeRec::kTexture, 0, stage, 0, texture});
}

void StateBlock_ApplyBlock(IDirect3DDevice8& device, const StateBlockList* list) {
    if (!list)
        return;
    // A state recorded twice is set twice, so the later value wins.
    for (const StateChangeRec& change : *list) {
        if (change.kind == StateChangeRec::kRenderState)
            device.SetRenderState(static_cast<D3DRENDERSTATETYPE>(change.type), change.value);
        else if (change.kind == StateChangeRec::kStageState)
            device.SetTextureStageState(change.stage, static_cast<D3DTEXTURESTAGESTATETYPE>(change.type), change.value);
        else
            device.SetTexture(change.stage, change.texture);
    }
}

void StateBlock_CaptureBlock(IDirect3DDevice8& device, StateBlockList* list) {
    if (!list)
        return;
    for (StateChangeRec& change : *list) {
        // The getters write to locals, so one that fails cannot disturb the recorded item.
        DWORD value = 0;
        IDirect3DBaseTexture8* texture = nullptr;
        if (change.kind == StateChangeRec::kRenderState &&
            device.GetRenderState(static_cast<D3DRENDERSTATETYPE>(change.type), &value) == D3D_OK)
            change.value = value;
        else if (change.kind == StateChangeRec::kStageState &&
                 device.GetTextureStageState(change.stage, static_cast<D3DTEXTURESTAGESTATETYPE>(change.type),
                     &value) == D3D_OK)
            change.value = value;
        else if (change.kind == StateChangeRec::kTexture && device.GetTexture(change.stage, &texture) == D3D_OK)
            change.texture = texture;
    }
}

// The list must not be null, since forgetTexture dereferences each one. Handles count upwards, and
// erasing does not free one for reuse.
DWORD StateBlockTable::add(std::unique_ptr<StateBlockList> list) {
    const DWORD handle = mNext++;
    mLists[handle] = std::move(list);
    return handle;
}

// The table keeps ownership; the pointer holds until the handle is erased.
StateBlockList* StateBlockTable::find(DWORD handle) {
    auto found = mLists.find(handle);
    return found == mLists.end() ? nullptr : found->second.get();
}

void StateBlockTable::forgetTexture(const IDirect3DBaseTexture8* texture) {
    for (auto& [handle, list] : mLists)
        forget(*list, texture);
    if (recording())
        forget(*recording(), texture);
}

}  // namespace dx8
