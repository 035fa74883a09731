/*
 * Checks the reference count that IUnknown_Mac keeps and CountedInterface shares with the Direct3D
 * interfaces. Small classes set a flag in their destructors, so a test can tell when the last
 * Release has deleted the object. The flag is a local of the test and outlives the object, which
 * lets it be read afterwards.
 */
#include <gtest/gtest.h>

#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/IUnknownMac.h"

#include <type_traits>

namespace {

class Counted : public IUnknown_Mac {
public:
    explicit Counted(bool& gone) : gone_(gone) {}
    ~Counted() override { gone_ = true; }

private:
    bool& gone_;
};

TEST(IUnknownMac, TheCountStartsAtZeroAndTheLastReleaseDeletesTheObject) {
    bool gone = false;
    auto* object = new Counted(gone);
    // Creation takes no reference, so the first AddRef returns 1.
    EXPECT_EQ(object->referenceCount(), 0);
    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_FALSE(gone);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_TRUE(gone);
}

// The count answers every interface's reference calls (an override that did not fit would not compile).
static_assert(std::is_abstract_v<CountedInterface<IDirect3D8>>);
// Asking whether a class is abstract needs its complete type, so each line instantiates the
// template without creating an object. The answer is true because the interface's own methods stay
// pure.
static_assert(std::is_abstract_v<CountedInterface<IDirect3DDevice8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DTexture8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DCubeTexture8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DVolumeTexture8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DSurface8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DVolume8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DVertexBuffer8>>);
static_assert(std::is_abstract_v<CountedInterface<IDirect3DIndexBuffer8>>);

// Defines the methods CountedInterface leaves pure, with fixed results, so that it can be created;
// AddRef and Release are inherited.
class SwapChain : public CountedInterface<IDirect3DSwapChain8> {
public:
    explicit SwapChain(bool& gone) : gone_(gone) {}
    ~SwapChain() override { gone_ = true; }
    HRESULT QueryInterface(REFIID, void**) override { return D3D_OK; }
    HRESULT Present(const RECT*, const RECT*, HWND, const RGNDATA*) override { return D3D_OK; }
    HRESULT GetBackBuffer(UINT, D3DBACKBUFFER_TYPE, IDirect3DSurface8**) override { return D3DERR_INVALIDCALL; }

private:
    bool& gone_;
};

TEST(IUnknownMac, AnInterfacePointersReferenceCallsReachTheSharedCount) {
    bool gone = false;
    auto* object = new SwapChain(gone);
    IDirect3DSwapChain8* chain = object;
    EXPECT_EQ(chain->AddRef(), 1u);
    // The qualified name calls the base's AddRef directly, without virtual dispatch. Its 2 follows
    // the 1 returned through the interface, so both paths use one count.
    EXPECT_EQ(object->IUnknown_Mac::AddRef(), 2u);
    EXPECT_EQ(object->referenceCount(), 2);
    EXPECT_EQ(chain->Release(), 1u);
    EXPECT_FALSE(gone);
    // Deleting through the interface pointer must still reach the SwapChain destructor.
    EXPECT_EQ(chain->Release(), 0u);
    EXPECT_TRUE(gone);
}

}  // namespace
