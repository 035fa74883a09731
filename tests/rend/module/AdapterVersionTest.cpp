/*
 * Checks how a display adapter's vendor and device ids become a small family number, with 0 for
 * anything not recognised. The plain function is tried on a table of ids; the form without
 * arguments needs a running render module, a renderer with a Direct3D 8 side, a device and its
 * Direct3D object, and the test adds and removes these one at a time.
 */
#include "core/IModule.h"
#include "rend/api/AdapterVersion.h"
#include "rend/api/RendModules.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "tests/fakes/FakeDirect3D.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::rend {
namespace {

TEST(AdapterVersionTest, AtiFamiliesFollowTheDeviceIds) {
    struct Case {
        unsigned int vendor, device;
        int version;
    };
    // Neighbouring ids do not count as family members: 0x514C and 0x514E give 4, while 0x514D
    // between them gives 0. A listed device id under another vendor also gives 0.
    const Case cases[] = {{0x1002, 0x5159, 1}, {0x1002, 0x515A, 1}, {0x1002, 0x5144, 2}, {0x1002, 0x5147, 2},
        {0x1002, 0x5157, 3}, {0x1002, 0x514C, 4}, {0x1002, 0x514E, 4}, {0x1002, 0x514F, 4}, {0x1002, 0x4242, 4},
        {0x1002, 0x5148, 0}, {0x1002, 0x514D, 0}, {0x10DE, 0x5159, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        D3DADAPTER_IDENTIFIER8 identifier{};
        identifier.VendorId = c.vendor;
        identifier.DeviceId = c.device;
        EXPECT_EQ(getATIVersion(identifier), c.version) << std::hex << c.vendor << " " << c.device;
    }
}

// The running render module answers for the Direct3D 8 renderer's adapter 0, and only for that renderer.
TEST(AdapterVersionTest, TheRenderModuleAnswersForTheRenderersAdapter) {
    SmartPtr<tarvos::test::FakeRenderer> fake(new tarvos::test::FakeRenderer());
    tarvos::test::ScopedSlot<IRenderer*> slot(renderer, fake.get());
    tarvos::test::RecordingDevice device;
    tarvos::test::FakeDirect3D direct3d;
    direct3d.identifier.VendorId = 0x1002;
    direct3d.identifier.DeviceId = 0x5157;
    device.direct3d = &direct3d;
    fake->device = &device;
    EXPECT_EQ(getATIVersion(), 0);  // no module running
    SmartPtr<IModule> module(newRendModule());
    ASSERT_TRUE(module->init());
    EXPECT_EQ(getATIVersion(), 0);  // not the Direct3D 8 renderer
    fake->pcRenderer = true;
    EXPECT_EQ(getATIVersion(), 3);
    EXPECT_EQ(direct3d.references, 0);  // the Direct3D object taken is given back
    // From here the links are taken away from the far end, first the Direct3D object and then the
    // device; each gap must give 0.
    device.direct3d = nullptr;
    EXPECT_EQ(getATIVersion(), 0);
    fake->device = nullptr;
    EXPECT_EQ(getATIVersion(), 0);
    module->close();
    // Closing the module empties the slot that the form without arguments relies on.
    EXPECT_EQ(atiVersionSource, nullptr);
}

}  // namespace
}  // namespace quor::tal2::rend
