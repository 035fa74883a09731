// One table of call sequences, played on the recording device the drawing code's tests use and on the
// emulated device: every Get answer (its result and what it wrote) must be the same on both.
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iomanip>
#include <sstream>

namespace {

using tarvos::test::HeadlessDevice;
using tarvos::test::RecordingDevice;

// What the Gets answer, one line each; a value left alone reads as the marker it was filled with.
std::vector<std::string> answers(IDirect3DDevice8& device) {
    std::vector<std::string> lines;
    // Dumps the raw bytes of the value in memory order, a space before each group of four, so one
    // lambda serves DWORDs, structs and pointers. On a little-endian machine the DWORD 1 reads "
    // 01000000", and an untouched marker " a5a5a5a5". Floats are compared by their bits: 0 and -0
    // would count as different answers.
    auto line = [&lines](const std::string& what, HRESULT result, const auto& value) {
        std::ostringstream text;
        text << what << " -> " << std::hex << result;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        // std::setw holds for one output only, so it is repeated for each byte; std::hex and the
        // fill character stay set on the stream.
        for (std::size_t i = 0; i < sizeof value; ++i)
            text << (i % 4 ? "" : " ") << std::setw(2) << std::setfill('0') << static_cast<int>(bytes[i]);
        lines.push_back(text.str());
    };
    // Every number in the range is asked, whether or not a state has it: the cast lets it through,
    // and how a device refuses a number is part of the answer.
    for (DWORD state = 1; state <= 173; ++state) {
        // Filled anew in each round. Declared outside the loop, an untouched value would show the
        // previous state's answer instead of the marker.
        DWORD value = 0xA5A5A5A5;
        const HRESULT result = device.GetRenderState(static_cast<D3DRENDERSTATETYPE>(state), &value);
        line("GetRenderState " + std::to_string(state), result, value);
    }
    // Stages 0 to 2 are the ones the sequences below set, apart from a single call on stage 8.
    for (DWORD stage = 0; stage < 3; ++stage)
        for (DWORD type = 1; type <= 28; ++type) {
            DWORD value = 0xA5A5A5A5;
            const HRESULT result =
                device.GetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(type), &value);
            line("GetTextureStageState " + std::to_string(stage) + " " + std::to_string(type), result, value);
        }
    // The same five transforms that the "transforms" sequence sets. D3DTS_WORLD1 is asked beside
    // D3DTS_WORLD to show a device that mixes up the two world matrices.
    for (DWORD state : {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION, D3DTS_TEXTURE0, D3DTS_WORLD1}) {
        D3DMATRIX value;
        std::memset(&value, 0xA5, sizeof value);
        const HRESULT result = device.GetTransform(static_cast<D3DTRANSFORMSTATETYPE>(state), &value);
        line("GetTransform " + std::to_string(state), result, value);
    }
    // The indices follow the lights sequence: 0, 1 and 2 are one light of each type, 7 to 9 lie
    // around the eighth light, 191 is enabled there without being set, and 192 is set without
    // being enabled.
    for (DWORD index : {0u, 1u, 2u, 7u, 8u, 9u, 191u, 192u}) {
        D3DLIGHT8 light;
        std::memset(&light, 0xA5, sizeof light);
        // The order in which the arguments are evaluated does not matter here: the lambda takes
        // the light by reference and reads its bytes in its body, after GetLight has returned.
        line("GetLight " + std::to_string(index), device.GetLight(index, &light), light);
        // The marker is neither TRUE nor FALSE, so a refused call that leaves the value alone can
        // be told from one that answers either.
        BOOL on = 0x55;
        line("GetLightEnable " + std::to_string(index), device.GetLightEnable(index, &on), on);
    }
    D3DMATERIAL8 material;
    std::memset(&material, 0xA5, sizeof material);
    line("GetMaterial", device.GetMaterial(&material), material);
    D3DVIEWPORT8 viewport;
    std::memset(&viewport, 0xA5, sizeof viewport);
    line("GetViewport", device.GetViewport(&viewport), viewport);
    for (DWORD index : {0u, 3u}) {
        // A std::array has its full 16 bytes as its size, so the same lambda dumps all four
        // coefficients.
        std::array<float, 4> plane;
        std::memset(plane.data(), 0xA5, sizeof plane);
        line("GetClipPlane " + std::to_string(index), device.GetClipPlane(index, plane.data()), plane);
    }
    for (DWORD stage : {0u, 7u, 8u}) {
        // What is compared is the pointer itself, not a texture behind it. This works while the
        // sequences bind nothing but null: a real texture would have a different address on each
        // device and the lines would differ.
        IDirect3DBaseTexture8* texture = reinterpret_cast<IDirect3DBaseTexture8*>(0xA5A5);
        line("GetTexture " + std::to_string(stage), device.GetTexture(stage, &texture), texture);
    }
    return lines;
}

// Translation for row vectors, as Direct3D multiplies them: the offsets stand in the fourth row,
// not in the fourth column.
D3DMATRIX translation(float x, float y, float z) {
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// Position and direction are both filled whatever the type, and the fields not named here stay
// zero, so the two devices are handed identical bytes.
D3DLIGHT8 light(D3DLIGHTTYPE type, float x) {
    D3DLIGHT8 l{};
    l.Type = type;
    l.Diffuse = {1, 0.5f, 0.25f, 1};
    l.Position = {x, 1, 2};
    l.Direction = {0, -1, 0};
    l.Theta = 0.5f;
    return l;
}

// Plays the pairs in the order written, and a state may come twice: the second value then meets
// what the first one left. The results of the Sets are dropped, since only later Gets are
// compared.
void states(IDirect3DDevice8& d, std::initializer_list<std::pair<D3DRENDERSTATETYPE, DWORD>> values) {
    for (auto [state, value] : values)
        d.SetRenderState(state, value);
}

// A sequence sees just the interface, so the same calls reach either device. It is played twice,
// once on each, and so must keep nothing between the two runs.
struct Sequence {
    const char* name;
    std::function<void(IDirect3DDevice8&)> play;
};

const std::vector<Sequence>& sequences() {
    static const std::vector<Sequence> table = {
        {"nothing", [](IDirect3DDevice8&) {}},
        {"render states, refused and cached",
            [](IDirect3DDevice8& d) {
                // ZWRITEENABLE gets 7, which is neither 0 nor 1: the devices must agree whether it
                // reads back as 7 or as a plain flag. FOGSTART takes a float through a DWORD, and
                // 0x3F800000 is the bit pattern of 1.0.
                states(d, {{D3DRS_ZENABLE, D3DZB_USEW}, {D3DRS_ZWRITEENABLE, 7}, {D3DRS_ALPHATESTENABLE, 1},
                              {D3DRS_ALPHAREF, 200}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ZFUNC, D3DCMP_LESS},
                              {D3DRS_ZBIAS, 4}, {D3DRS_TEXTUREFACTOR, 0x12345678}, {D3DRS_FOGSTART, 0x3F800000},
                              {D3DRS_FOGCOLOR, 0xFF800000}, {D3DRS_FOGENABLE, 1}, {D3DRS_LIGHTING, 1},
                              {D3DRS_STENCILENABLE, 1}, {D3DRS_AMBIENT, 0x10203040}, {D3DRS_POINTSIZE, 3}});
            }},
        {"blend factors without an answer",
            [](IDirect3DDevice8& d) {
                // 9 is no D3DCULL value. D3DCULL_CCW goes first so that the answer tells whether
                // the unknown mode replaced it or was passed over.
                states(d,
                    {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_SRCBLEND, D3DBLEND_INVSRCALPHA},
                        {D3DRS_DESTBLEND, D3DBLEND_DESTCOLOR}, {D3DRS_CULLMODE, D3DCULL_CCW}, {D3DRS_CULLMODE, 9}});
            }},
        {"blend factors kept through an unknown one",
            [](IDirect3DDevice8& d) {
                // Each factor is set twice, first to the one that may be kept. Swapping the two
                // would leave nothing to keep, and the second value's treatment would not show.
                states(d, {{D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_SRCBLEND, D3DBLEND_SRCCOLOR},
                              {D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR}, {D3DRS_DESTBLEND, D3DBLEND_SRCALPHASAT}});
            }},
        {"stage and texture states",
            [](IDirect3DDevice8& d) {
                d.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
                d.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_BLENDCURRENTALPHA);
                // The coordinate generator sits in the upper half of the value and the coordinate
                // set in the lower half, so one DWORD carries both: the reflection vector and set
                // 1.
                d.SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR | 1);
                d.SetTextureStageState(2, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
                d.SetTextureStageState(2, D3DTSS_MIPFILTER, D3DTEXF_LINEAR);
                d.SetTextureStageState(2, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
                // Stage 8 lies past the stages 0 to 7. answers() does not ask for its state, so
                // what this call can show is a change it made to one of stages 0 to 2.
                d.SetTextureStageState(8, D3DTSS_COLOROP, D3DTOP_ADD);
                d.SetTexture(0, nullptr);
            }},
        {"transforms",
            [](IDirect3DDevice8& d) {
                const D3DMATRIX world = translation(1, 2, 3), view = translation(0, 0, 5);
                const D3DMATRIX texture = translation(0.5f, 0, 0), other = translation(9, 9, 9);
                d.SetTransform(D3DTS_WORLD, &world);
                d.SetTransform(D3DTS_VIEW, &view);
                d.SetTransform(D3DTS_PROJECTION, &view);
                d.SetTransform(D3DTS_TEXTURE0, &texture);
                d.SetTransform(D3DTS_WORLD1, &other);
            }},
        {"lights: nine enabled, one freed, one refused",
            [](IDirect3DDevice8& d) {
                // The types go round in threes: 0 is a point light, 1 a spot, 2 directional, 3 a
                // point light again. The index is also the x position, so a light answered under
                // the wrong index is noticed.
                for (DWORD i = 0; i < 10; ++i) {
                    const D3DLIGHT8 l = light(i % 3 == 0   ? D3DLIGHT_POINT
                                              : i % 3 == 1 ? D3DLIGHT_SPOT
                                                           : D3DLIGHT_DIRECTIONAL,
                        static_cast<float>(i));
                    d.SetLight(i, &l);
                }
                // On a device with room for eight active lights, 0 to 7 fill it and 8 finds no
                // place. Switching 2 off frees one, the second try for 8 takes it, and 9 finds the
                // room full again. The order of these calls is what makes the case.
                for (DWORD i = 0; i < 9; ++i)
                    d.LightEnable(i, TRUE);
                d.LightEnable(2, FALSE);
                d.LightEnable(8, TRUE);
                d.LightEnable(9, TRUE);
                // Light 191 has had no SetLight, so this compares what an enabled light without
                // values answers.
                d.LightEnable(191, TRUE);
                const D3DLIGHT8 far = light(D3DLIGHT_POINT, 5);
                d.SetLight(192, &far);
            }},
        {"material, viewport and clip plane",
            [](IDirect3DDevice8& d) {
                D3DMATERIAL8 material{};
                material.Diffuse = {0.1f, 0.2f, 0.3f, 0.4f};
                material.Power = 8;
                d.SetMaterial(&material);
                // The fields are X, Y, width, height and the depth range. The rectangle ends at
                // 310, 220, inside the 640 x 480 back buffer of the test below.
                const D3DVIEWPORT8 viewport{10, 20, 300, 200, 0.1f, 0.9f};
                d.SetViewport(&viewport);
                const float plane[4] = {0.5f, 1, 2, 3};
                d.SetClipPlane(2, plane);
            }},
        // The sequences the drawing code's tests check on the recording device.
        {"a mesh pass: two stages modulated, world moved, alpha tested",
            [](IDirect3DDevice8& d) {
                const D3DMATRIX world = translation(4, 0, -2);
                d.SetTransform(D3DTS_WORLD, &world);
                d.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
                d.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
                d.SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
                states(d, {{D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHAREF, 0x80}, {D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL},
                              {D3DRS_CULLMODE, D3DCULL_CCW}});
            }},
        {"a patch cell: the fog colour read, halved and put back",
            [](IDirect3DDevice8& d) {
                states(d, {{D3DRS_FOGCOLOR, 0x80C0E000}});
                DWORD fog = 0;
                // Each device is given its own answer back, so a wrong GetRenderState also spoils
                // the colour set next. The zero start makes an unwritten answer give a fixed
                // colour.
                d.GetRenderState(D3DRS_FOGCOLOR, &fog);
                // Halves all four channels in one shift. The mask removes the bit that falls from
                // one channel into the top of the next: 0x80C0E000 >> 1 is 0x40607000, which the
                // mask leaves as it is. The lowest byte is cleared altogether.
                states(d, {{D3DRS_FOGCOLOR, (fog >> 1) & 0x7F7F7F00}, {D3DRS_LIGHTING, 0}, {D3DRS_ALPHABLENDENABLE, 1},
                              {D3DRS_ALPHAREF, 0}, {D3DRS_CULLMODE, D3DCULL_NONE}});
            }},
        {"water: blended over, depth writes off",
            [](IDirect3DDevice8& d) {
                states(d, {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                              {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_ZWRITEENABLE, 0},
                              {D3DRS_TEXTUREFACTOR, 0x406080A0}});
                // Makes the texture factor set above the second colour argument of stage 0.
                d.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
            }},
        {"billboards and particles: added, unlit, fog off",
            [](IDirect3DDevice8& d) {
                states(d, {{D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ONE}, {D3DRS_LIGHTING, 0},
                              {D3DRS_FOGENABLE, 0}, {D3DRS_ZWRITEENABLE, 0}, {D3DRS_CULLMODE, D3DCULL_NONE},
                              {D3DRS_ZBIAS, 1}});
                // In Direct3D 8 a vertex format code is passed in place of a shader handle. No Get
                // in answers() asks for it, so it shows here only if it disturbs another state.
                d.SetVertexShader(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
            }},
    };
    return table;
}

// Both devices are made anew for every sequence, so no state leaks from one into the next, and
// "nothing" compares the values they start with.
TEST(DeviceConsistency, EverySequenceGetsTheSameAnswersOnBothDevices) {
    for (const Sequence& sequence : sequences()) {
        SCOPED_TRACE(sequence.name);
        RecordingDevice recording;
        HeadlessDevice headless;
        // The size shows up in GetViewport, so it has to agree with the viewport the recording
        // device starts with.
        ASSERT_EQ(headless.create(640, 480), D3D_OK);
        sequence.play(recording);
        sequence.play(headless.device());
        const std::vector<std::string> expected = answers(recording);
        const std::vector<std::string> emulated = answers(headless.device());
        // answers() gives 285 lines whatever the device says (173 + 84 + 5 + 16 + 7). The check
        // keeps the indexing below in range should that ever depend on the device.
        ASSERT_EQ(expected.size(), emulated.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(emulated[i], expected[i]);
    }
}

}  // namespace
