#pragma once
// State blocks: the program-wide recorder of render states, stage states and textures set between
// BeginStateBlock and EndStateBlock (one list at most at a time), and the device's table of recorded lists.
// A recorded block's handle is an id from that table, counting from 3: 0 is none, 1 and 2 the presets.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"

#include <map>
#include <memory>
#include <vector>

namespace dx8 {

struct StateChangeRec {
    enum Kind { kRenderState = 0, kStageState = 1, kTexture = 2 };
    Kind kind = kRenderState;
    DWORD type = 0;
    DWORD stage = 0;
    DWORD value = 0;
    IDirect3DBaseTexture8* texture = nullptr;
};

using StateBlockList = std::vector<StateChangeRec>;

HRESULT StateBlock_StartRecording();
// The list recorded (none when none was); none is current after.
std::unique_ptr<StateBlockList> StateBlock_StopRecording();
bool StateBlock_IsRecording();
void StateBlock_RecordSetRenderState(D3DRENDERSTATETYPE type, DWORD value);
void StateBlock_RecordSetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
void StateBlock_RecordSetTexture(DWORD stage, IDirect3DBaseTexture8* texture);
// Replays the list through the device's own setters, in recorded order; a null list does nothing.
void StateBlock_ApplyBlock(IDirect3DDevice8& device, const StateBlockList* list);
// Reads each recorded item back from the device; one it does not answer keeps its recorded value.
void StateBlock_CaptureBlock(IDirect3DDevice8& device, StateBlockList* list);

class StateBlockTable {
public:
    static constexpr DWORD kVertexPreset = kVertexPresetBlock;
    static constexpr DWORD kPixelPreset = kPixelPresetBlock;

    DWORD add(std::unique_ptr<StateBlockList> list);
    // The list of a recorded handle; null for any other.
    StateBlockList* find(DWORD handle);
    bool erase(DWORD handle) { return mLists.erase(handle) != 0; }
    // A texture going away: no block sets it again.
    void forgetTexture(const IDirect3DBaseTexture8* texture);

private:
    std::map<DWORD, std::unique_ptr<StateBlockList>> mLists;
    DWORD mNext = kFirstRecordedBlock;
};

}  // namespace dx8
