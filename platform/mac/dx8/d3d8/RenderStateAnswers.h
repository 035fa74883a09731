#pragma once
// What GetRenderState answers, by the device's rules (DeviceRules.h): only the states it caches, from Direct3D's
// initial values until set. A state keeps a value as its OpenGL form holds it: a switch as 0 or 1, the alpha reference
// through the float the device sends, and a blend factor or cull mode with no OpenGL form leaves the previous
// one. A blend factor the device cannot name back leaves the caller's value alone. The emulated device and the
// tests' recording device both answer through it.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"

#include <array>
#include <cmath>

namespace dx8 {

class RenderStateAnswers {
public:
    void set(D3DRENDERSTATETYPE state, DWORD value) {
        const std::size_t at = placeOf(state);
        if (at < kCached)
            mAnswers[at].value = kept(state, value, mAnswers[at].value);
    }

    // D3DERR_INVALIDCALL for a state not cached or no value.
    HRESULT get(D3DRENDERSTATETYPE state, DWORD* value) const {
        const std::size_t at = placeOf(state);
        if (!value || at == kCached)
            return D3DERR_INVALIDCALL;
        const DWORD answer = mAnswers[at].value;
        if (state == D3DRS_SRCBLEND && !isOneOf(answer, kSourceBlendAnswers))
            return D3D_OK;
        if (state == D3DRS_DESTBLEND && !isOneOf(answer, kDestinationBlendAnswers))
            return D3D_OK;
        *value = answer;
        return D3D_OK;
    }

private:
    static DWORD kept(D3DRENDERSTATETYPE state, DWORD value, DWORD previous) {
        switch (state) {
        case D3DRS_ZENABLE:
            return value == D3DZB_TRUE;
        case D3DRS_ZWRITEENABLE:
        case D3DRS_ALPHATESTENABLE:
        case D3DRS_ALPHABLENDENABLE:
        case D3DRS_FOGENABLE:
        case D3DRS_LIGHTING:
            return value != 0;
        case D3DRS_ALPHAREF:
            // Rounded: a reference set as n reads back as n.
            return static_cast<DWORD>(std::lround(static_cast<float>(value) / 255.0f * 255.0f));
        case D3DRS_SRCBLEND:
            return isOneOf(value, kSourceBlends) ? value : previous;
        case D3DRS_DESTBLEND:
            return isOneOf(value, kDestinationBlends) ? value : previous;
        case D3DRS_CULLMODE:
            return isOneOf(value, kCullModes) ? value : previous;
        default:
            return value;
        }
    }

    static constexpr std::size_t kCached = kAnsweredRenderStates.size();

    static std::array<RenderStateStart, kCached> starts() {
        std::array<RenderStateStart, kCached> answers{};
        for (std::size_t at = 0; at < kCached; ++at) {
            const D3DRENDERSTATETYPE state = kAnsweredRenderStates[at];
            answers[at] = {state, kept(state, initialRenderState(state), initialRenderState(state))};
        }
        return answers;
    }

    // The state's place among the cached ones; kCached for another.
    std::size_t placeOf(D3DRENDERSTATETYPE state) const {
        std::size_t at = 0;
        while (at < kCached && mAnswers[at].state != state)
            ++at;
        return at;
    }

    std::array<RenderStateStart, kCached> mAnswers = starts();
};

}  // namespace dx8
