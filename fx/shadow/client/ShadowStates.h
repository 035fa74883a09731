#pragma once
// The device states of the two shadow passes as rows: a render state, or a texture-stage state of a stage.
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

#include <initializer_list>

namespace quor::tal2::fx {

struct ShadowState {
    // -1: a render state; otherwise the texture stage.
    int stage;
    unsigned int state;
    unsigned int value;
};

// Sets each row through the stack, so the caller's pop restores them.
inline void setShadowStates(rend::IRenderStates& states, std::initializer_list<ShadowState> rows) {
    for (const ShadowState& row : rows) {
        if (row.stage < 0)
            states.setRenderState(row.state, row.value);
        else
            states.setTextureStageState(static_cast<unsigned int>(row.stage), row.state, row.value);
    }
}

}  // namespace quor::tal2::fx
