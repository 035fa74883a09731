#pragma once
// The resource and base-texture slots the three texture kinds answer alike, over the store each owns:
// private data, level count, and the slots that do nothing here; and what the texture stages draw with.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/IUnknownMac.h"
#include "platform/mac/dx8/d3d8/InterfaceIds.h"
#include "platform/mac/dx8/d3d8/StageTexture.h"
#include "platform/mac/dx8/d3d8/TextureStore.h"

template <class Interface>
class TextureResource : public CountedInterface<Interface>, public dx8::StageTexture {
public:
    explicit TextureResource(dx8::TextureStore::Kind kind, D3DRESOURCETYPE type) : mStore(kind), mType(type) {}
    // Set on a stage without a reference: the stages must not keep it.
    ~TextureResource() override {
        if (IDirect3DDevice8_Mac* device = mStore.device())
            device->forgetTexture(this);
    }

    HRESULT QueryInterface(REFIID id, void** object) override {
        return dx8::queryInterface<Interface>(this, id, object);
    }
    // Textures tell no device.
    HRESULT GetDevice(IDirect3DDevice8**) override { return D3D_OK; }
    HRESULT SetPrivateData(REFGUID tag, const void* data, DWORD, DWORD) override {
        return mStore.privateData().set(tag, data);
    }
    HRESULT GetPrivateData(REFGUID tag, void* data, DWORD*) override { return mStore.privateData().get(tag, data); }
    HRESULT FreePrivateData(REFGUID tag) override { return mStore.privateData().free(tag); }
    DWORD SetPriority(DWORD) override { return 0; }
    DWORD GetPriority() override { return 0; }
    void PreLoad() override {}
    D3DRESOURCETYPE GetType() override { return mType; }
    DWORD SetLOD(DWORD) override { return 0; }
    DWORD GetLOD() override { return 0; }
    DWORD GetLevelCount() override { return mStore.levels(); }

    GLenum glTarget() const override { return mStore.target(); }
    GLuint glName() const override { return mStore.name(); }
    unsigned levelCount() const override { return mStore.levels(); }
    dx8::GLTexState& texState() override { return mStore.texState(); }
    void Bind() override { mStore.Bind(); }
    HRESULT GetTexel(D3DFORMAT, UINT x, UINT y, DWORD* texel) const { return mStore.GetTexel(x, y, texel); }
    dx8::TextureStore& store() { return mStore; }
    const dx8::TextureStore& store() const { return mStore; }

protected:
    dx8::TextureStore mStore;
    D3DRESOURCETYPE mType;
};
