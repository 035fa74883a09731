/*
 * Setters that go through the stack wrap their state in a key and a value and hand them to one
 * recorder, which saves the device's old value when needed, notes the new one on the top level and
 * writes it at once. Closing a level walks the keys it noted and writes back what lies beneath.
 * Textures, vertex shaders and their constants go straight to the device, so a pop leaves them as
 * they are. With no level open a setter only writes the device, and nothing can undo it. The
 * levels and the table of base values must change together.
 */
#pragma once
// The render-state stack over the recording device. Recorded setters write the device and note the state
// on the top level; pop gives the device back, for each state the closed level set, the value of the
// nearest open level that set it, or the value the device had before any open level set it. (The real
// stack writes restores lazily before the next draw; here they are written at the pop, which is when the
// tests look.) Textures bind by name: a FakeTexture binds the device texture of its name.
#include "core/RefCounted.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeRenderStates : public quor::tal2::RefCounted<quor::tal2::rend::IRenderStates> {
public:
    using Mat4 = quor::tal2::Mat4;

    explicit FakeRenderStates(RecordingDevice& device);
    ~FakeRenderStates() override;

    void init() override { ++inits; }
    void push() override { levels.emplace_back(); }
    // Example: a state is 1 on the device; push, set 2, push, set 3. The first pop finds 2 in the
    // level below and writes it; the second finds no level holding the state and writes the base
    // value 1. A pop with no open level does nothing.
    void pop() override {
        if (levels.empty())
            return;
        // The closed level leaves the stack before the search, which would otherwise find the very
        // values being undone.
        Level closed = std::move(levels.back());
        levels.pop_back();
        for (const Key& key : closed.order) {
            const Value* value = nullptr;
            for (auto it = levels.rbegin(); it != levels.rend() && !value; ++it)
                if (auto found = it->values.find(key); found != it->values.end())
                    value = &found->second;
            write(key, value ? *value : base.at(key));
            // No open level holds the key any more, so its base value goes too. If it stayed, a
            // later push would restore this old value even if the device had been changed in
            // between.
            if (!value)
                base.erase(key);
        }
    }
    void beginIM() override { ++immediate; }
    void endIM() override { --immediate; }
    IDirect3DDevice8* getDevice() override { return &device; }
    void setRenderState(unsigned int state, unsigned int value) override { record({0, state}, {value}); }
    void setTextureStageState(unsigned int stage, unsigned int type, unsigned int value) override {
        // Stage and type share one id: stage 1, type 5 gives 0x10005. The type must fit in the low
        // 16 bits, since reading and writing split the id there.
        record({1, stage << 16 | type}, {value});
    }
    void setTransform(unsigned int type, const Mat4& matrix) override {
        Value value;
        std::memcpy(value.matrix.m, &matrix, 64);
        record({2, type}, value);
    }
    void setMaterial(const D3DMATERIAL8& material) override {
        Value value;
        value.material = material;
        record({3, 0}, value);
    }
    void setCurrentTexturePalette(unsigned int palette) override { record({4, 0}, {palette}); }
    // The fog setters go through setRenderState, so they share a key with a direct set of the same
    // state and are restored with it.
    void setFogEnable(bool on) override { setRenderState(D3DRS_FOGENABLE, on ? 1 : 0); }
    void setFogStart(float start) override { setRenderState(D3DRS_FOGSTART, floatBits(start)); }
    void setFogEnd(float end) override { setRenderState(D3DRS_FOGEND, floatBits(end)); }
    void setLight(unsigned int index, const D3DLIGHT8& light) override {
        Value value;
        value.light = light;
        record({5, index}, value);
    }
    void setLightEnable(unsigned int index, bool on) override { record({6, index}, {on ? 1u : 0u}); }
    // Logs how many levels are open at the call: 2 after two pushes without a pop.
    void applyStack() override { device.applies.push_back(static_cast<int>(levels.size())); }
    void setTexture(unsigned int stage, quor::tal2::rend::ITexture* texture) override { setTextureIM(stage, texture); }
    // A null texture, or one that is neither fake type, fails both casts and unbinds the stage.
    void setTextureIM(unsigned int stage, quor::tal2::rend::ITexture* texture) override {
        auto* named = dynamic_cast<FakeTexture*>(texture);
        auto* cube = dynamic_cast<FakeTextureCube*>(texture);
        device.SetTexture(stage, named  ? device.namedTexture(named->name)
                                 : cube ? device.namedTexture(cube->name)
                                        : nullptr);
    }
    // The device is told only whether there is a shader (1 or 0); which one it was is kept in
    // vertexShader.
    void setVertexShader(quor::tal2::rend::IVertexShader* shader) override {
        vertexShader = shader;
        device.SetVertexShader(shader ? 1 : 0);
    }
    void setPixelShader(quor::tal2::rend::IPixelShader* shader) override {
        record({7, 0}, {shader ? shader->getHandle() : 0u});
    }
    void setVertexShaderConstant(unsigned int reg, const void* data, unsigned int count) override {
        device.SetVertexShaderConstant(reg, data, count);
    }

    // A float render state's value as the device takes it (its bits).
    static unsigned int floatBits(float value) {
        unsigned int bits;
        // Copies the bits rather than converting the number: 1.0f becomes 0x3F800000, not 1.
        std::memcpy(&bits, &value, 4);
        return bits;
    }

    // Held by reference, so the device must outlive this object.
    RecordingDevice& device;
    quor::tal2::rend::IVertexShader* vertexShader = nullptr;
    // beginIM calls not yet matched by endIM; zero when they are balanced.
    int immediate = 0;
    int inits = 0;

private:
    // Kinds: 0 render state, 1 texture stage state, 2 transform, 3 material, 4 texture palette, 5
    // light, 6 light enable, 7 pixel shader. States that exist once use id 0. A new kind needs a
    // case in both current and write, or it is handled as the palette.
    struct Key {
        int kind;
        unsigned int id;
        bool operator<(const Key& o) const { return kind != o.kind ? kind < o.kind : id < o.id; }
        bool operator==(const Key& o) const { return kind == o.kind && id == o.id; }
    };
    // The key's kind decides which one member counts; the others stay zero.
    struct Value {
        unsigned int word = 0;
        D3DMATRIX matrix{};
        D3DMATERIAL8 material{};
        D3DLIGHT8 light{};
    };
    struct Level {
        std::map<Key, Value> values;
        // Each key once, in the order first set on this level; pop restores in this order.
        std::vector<Key> order;
    };

    // The recording device's effective values (its Get calls answer as the emulated device does).
    Value current(const Key& key) {
        Value value;
        switch (key.kind) {
        case 0:
            value.word = device.renderState(D3DRENDERSTATETYPE(key.id));
            break;
        case 1:
            value.word = device.stageState(key.id >> 16, D3DTEXTURESTAGESTATETYPE(key.id & 0xFFFF));
            break;
        case 2:
            value.matrix = device.transform(D3DTRANSFORMSTATETYPE(key.id));
            break;
        case 3:
            value.material = device.material;
            break;
        case 5:
            // A light the device has no entry for reads as all zero, and that is what a pop then
            // writes back.
            if (auto light = device.lights.find(key.id); light != device.lights.end())
                value.light = light->second;
            break;
        case 6: {
            auto on = device.lightsEnabled.find(key.id);
            value.word = on != device.lightsEnabled.end() && on->second;
            break;
        }
        case 7:
            device.GetPixelShader(&value.word);
            break;
        default: device.GetCurrentTexturePalette(&value.word); break;
        }
        return value;
    }
    void write(const Key& key, const Value& value) {
        switch (key.kind) {
        case 0: device.SetRenderState(D3DRENDERSTATETYPE(key.id), value.word); break;
        case 1: device.SetTextureStageState(key.id >> 16, D3DTEXTURESTAGESTATETYPE(key.id & 0xFFFF), value.word); break;
        case 2: device.SetTransform(D3DTRANSFORMSTATETYPE(key.id), &value.matrix); break;
        case 3: device.SetMaterial(&value.material); break;
        case 5:
            device.SetLight(key.id, &value.light);
            break;
        case 6:
            device.LightEnable(key.id, static_cast<BOOL>(value.word));
            break;
        case 7:
            device.SetPixelShader(value.word);
            break;
        default: device.SetCurrentTexturePalette(value.word); break;
        }
    }
    void record(const Key& key, const Value& value) {
        if (!levels.empty()) {
            bool anyOpen = false;
            for (const Level& level : levels)
                anyOpen = anyOpen || level.values.count(key);
            // The device's value is the base only while no open level has set the key; later it
            // would be a level's own value. It must be read before the write below replaces it.
            if (!anyOpen && !base.count(key))
                base[key] = current(key);
            Level& top = levels.back();
            // Tested before the value is stored, as storing it makes the key present and it would
            // never reach the order list.
            if (!top.values.count(key))
                top.order.push_back(key);
            top.values[key] = value;
        }
        write(key, value);
    }

    std::vector<Level> levels;
    // Holds a key exactly as long as some open level does, which is why pop can use at() without
    // checking.
    std::map<Key, Value> base;
};

}  // namespace tarvos::test
