#pragma once
// What the recording device's GetRenderState answers, kept as the emulated device keeps it: only the states
// that device caches are answered; blend factors and culling it has no form for keep the previous answer,
// and the blend factors it cannot name leave the output alone. The effective values the tests read stay in
// the recording device's own map.
#include "platform/mac/D3D8.h"

#include <map>

namespace tarvos::test {

class RecordingStateAnswers {
public:
    RecordingStateAnswers();
    void set(D3DRENDERSTATETYPE state, DWORD value);
    HRESULT get(D3DRENDERSTATETYPE state, DWORD* value) const;

private:
    std::map<DWORD, DWORD> mAnswers;
};

}  // namespace tarvos::test
