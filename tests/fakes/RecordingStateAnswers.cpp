/*
 * Models which render states can be read back, and as what value. The constructor's table fixes
 * the set of known states: set changes entries but does not add any, and get refuses states
 * outside it. Values are filtered twice, once when set decides whether to store them and again
 * when get decides whether a stored blend factor can be reported.
 */
#include "tests/fakes/RecordingStateAnswers.h"

#include <algorithm>
#include <initializer_list>

namespace tarvos::test {

namespace {

bool oneOf(DWORD value, std::initializer_list<DWORD> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// A state must be listed here to be answered at all; leaving one out makes set ignore it and get
// return D3DERR_INVALIDCALL.
RecordingStateAnswers::RecordingStateAnswers() {
    // The emulated device's start: depth test and writes on, culling off, lighting off.
    mAnswers = {{D3DRS_ZENABLE, 1}, {D3DRS_ZWRITEENABLE, 1}, {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_FOGENABLE, 0}, {D3DRS_LIGHTING, 0}, {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}, {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHAREF, 0}, {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_ZBIAS, 0}, {D3DRS_TEXTUREFACTOR, 0}, {D3DRS_FOGCOLOR, 0}};
}

void RecordingStateAnswers::set(D3DRENDERSTATETYPE state, DWORD value) {
    auto answer = mAnswers.find(state);
    if (answer == mAnswers.end())
        return;
    switch (state) {
    case D3DRS_ZENABLE:
        // Only D3DZB_TRUE reads back as 1; D3DZB_USEW becomes 0, whereas the switches below turn
        // any nonzero value, such as 5, into 1.
        answer->second = value == D3DZB_TRUE;
        break;
    case D3DRS_ZWRITEENABLE:
    case D3DRS_ALPHATESTENABLE:
    case D3DRS_ALPHABLENDENABLE:
    case D3DRS_FOGENABLE:
    case D3DRS_LIGHTING:
        answer->second = value != 0;
        break;
    case D3DRS_SRCBLEND:
        // A factor outside the list is dropped silently: D3DBLEND_SRCCOLOR set after D3DBLEND_ONE
        // leaves D3DBLEND_ONE as the answer.
        if (oneOf(value, {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA,
                             D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR}))
            answer->second = value;
        break;
    case D3DRS_DESTBLEND:
        if (oneOf(value, {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR, D3DBLEND_SRCALPHA,
                             D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_INVDESTCOLOR}))
            answer->second = value;
        break;
    case D3DRS_CULLMODE:
        if (oneOf(value, {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW}))
            answer->second = value;
        break;
    default:
        answer->second = value;
        break;
    }
}

HRESULT RecordingStateAnswers::get(D3DRENDERSTATETYPE state, DWORD* value) const {
    auto answer = mAnswers.find(state);
    if (!value || answer == mAnswers.end())
        return D3DERR_INVALIDCALL;
    // Factors the emulated device cannot name back.
    if (state == D3DRS_SRCBLEND && !oneOf(answer->second, {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA,
                                                              D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR}))
        return D3D_OK;
    // D3DBLEND_SRCALPHA is stored by set but not listed here, so the call succeeds with *value as
    // the caller left it; the result code alone does not show that a value was written.
    if (state == D3DRS_DESTBLEND &&
        !oneOf(answer->second, {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR,
                                   D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA}))
        return D3D_OK;
    *value = answer->second;
    return D3D_OK;
}

}  // namespace tarvos::test
