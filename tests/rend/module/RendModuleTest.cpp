// The render module's singleton rows (the renderer's class chosen by useNullDeviceRenderer when the rows are
// read), its bindings' registration, the window module's class and the window factory's refusals, and the
// text forms of the device behaviours and sample modes.
#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "rend/RendCommands.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IWin32Window.h"
#include "rend/api/RenderModes.h"
#include "rend/api/RendModules.h"
#include "rend/window/Win32Window.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

using Row = std::tuple<std::string, unsigned int, unsigned int>;

// Makes a new module on each call and reads its singleton rows, so useNullDeviceRenderer counts as
// it stands at the time of the call. Each row is reduced to name, interface id and class id, which
// lets a whole list be compared at once.
std::vector<Row> singletonRows() {
    SmartPtr<IModule> module;
    module.reset(newRendModule());
    std::vector<quor::tal2::SingletonRegInfo> rows;
    module->getSingletonList(rows);
    std::vector<Row> named;
    for (const auto& row : rows)
        named.emplace_back(row.name, row.iid, row.classId);
    return named;
}

TEST(RendModuleTest, TheSingletonRowsComeInOrderWithTheRendererChosenWhenRead) {
    // The flag changes only the class id of the first row, 510001 when false and 47519321 when
    // true; the other rows and their order stay the same.
    for (const auto& [nullDevice, rendererClass] : {std::pair{false, 510001u}, {true, 47519321u}}) {
        SCOPED_TRACE(nullDevice);
        ScopedSlot<bool> flag{useNullDeviceRenderer, nullDevice};
        const std::vector<Row> expected = {{"Renderer", 500000, rendererClass}, {"RenderView", 500030, 184730624},
            {"TextureManager", 500018, 510003}, {"ShaderManager", 500039, 1182517246}};
        EXPECT_EQ(singletonRows(), expected);
    }
}

TEST(RendModuleTest, TheDeviceSideIsTheRenderersWhenItHasOne) {
    ScopedSlot<IRenderer*> none{renderer, nullptr};
    EXPECT_EQ(getDX8RendererImpl(), nullptr);
    SmartPtr<FakeRenderer> fake{new FakeRenderer()};
    // The same slot now holds the fake, which does not offer a device side until pcRenderer is
    // set.
    none.set(fake.get());
    EXPECT_EQ(getDX8RendererImpl(), nullptr) << "a renderer without a device side";
    fake->pcRenderer = true;
    // The cast matters: the answer is the fake seen as its device-side base, whose address may
    // differ from that of the whole object.
    EXPECT_EQ(getDX8RendererImpl(), static_cast<IDX8RendererImpl*>(fake.get()));
}

TEST(RendModuleTest, ModulesAnswerTheirInterfacesAndInitAndCloseSucceed) {
    // All three modules are made before the first pass, and each is handed to a SmartPtr only when
    // its turn comes.
    for (quor::tal2::IModule* module : {newRendModule(), newWin32Module(), newTextureModule()}) {
        SmartPtr<quor::tal2::IModule> held;
        held.reset(module);
        EXPECT_EQ(module->queryInterface(1), module);
        EXPECT_EQ(module->queryInterface(quor::tal2::IID_IModule), module);
        EXPECT_NE(module->queryInterface(quor::tal2::IID_IClassServer), nullptr);
        // A module does not answer for the renderer's interface, even the render module that lists
        // the renderer among its singletons.
        EXPECT_EQ(module->queryInterface(IID_IRenderer), nullptr);
        EXPECT_TRUE(module->init());
        EXPECT_TRUE(module->close());
    }
}

TEST(RendModuleTest, TheWindowFactoryRefusesOuterObjectsAndMissingInterfacesLeavingNoWindow) {
    SmartPtr<quor::tal2::IModule> module(newWin32Module());
    std::vector<quor::tal2::ClassRegInfo> classes;
    module->getClassList(classes);
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].classId, 1196119294u);
    EXPECT_EQ(classes[0].name, "quor.tal2.rend.Window.Win32");

    // The factory's second argument is the outer object, null for a window that stands alone. The
    // window comes back with one reference, which belongs to the caller, so the single release
    // below returns 0 and ends it.
    quor::tal2::IBase* made = classes[0].factory(IID_IWin32Window, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<IWin32Window*>(made)->queryInterface(IID_IWindow), made);
    // Creating the window fills the global slot, and its last release empties it again.
    EXPECT_NE(win32Window, nullptr);
    EXPECT_EQ(made->release(), 0);
    EXPECT_EQ(win32Window, nullptr);

    EXPECT_EQ(classes[0].factory(IID_IRenderer, nullptr), nullptr);
    EXPECT_EQ(win32Window, nullptr) << "the refused window is gone";
    // Any non-null object serves as the outer one here. The interface asked for is the right one,
    // so the refusal can only come from the outer object.
    SmartPtr<quor::tal2::IModule> outer(newWin32Module());
    EXPECT_EQ(classes[0].factory(IID_IWin32Window, outer.get()), nullptr);
    EXPECT_EQ(win32Window, nullptr);
}

// Gives the text that the stream operator writes for a mode, empty when the value has no name.
template <class Mode>
std::string written(Mode mode) {
    std::ostringstream out;
    out << mode;
    return out.str();
}

// Reads a mode from text into a variable that already holds start, so the result shows whether an
// unknown word leaves the old value or replaces it.
template <class Mode>
Mode read(const std::string& text, Mode start) {
    std::istringstream in(text);
    in >> start;
    return start;
}

TEST(RenderModesTest, BehavioursReadWithoutCaseAndUnknownWordsLeaveTheValue) {
    const std::pair<DeviceBehaviourMode, const char*> names[] = {{DBMHardwareVertexProcessing,
                                                                     "DBMHardwareVertexProcessing"},
        {DBMMixedVertexProcessing, "DBMMixedVertexProcessing"}, {DBMPureDevice, "DBMPureDevice"},
        {DBMSoftwareVertexProcessing, "DBMSoftwareVertexProcessing"}};
    for (const auto& [mode, text] : names) {
        EXPECT_EQ(written(mode), text);
        EXPECT_EQ(read(text, DBMHardwareVertexProcessing), mode);
    }
    EXPECT_EQ(read("dbmpuredevice", DBMHardwareVertexProcessing), DBMPureDevice);
    // The start value differs from the one used above, so getting it back shows that the unknown
    // word changed nothing.
    EXPECT_EQ(read("DBMFast", DBMMixedVertexProcessing), DBMMixedVertexProcessing);
    EXPECT_EQ(written(DeviceBehaviourMode(0)), "");
    EXPECT_EQ(written(DeviceBehaviourMode(5)), "");
}

TEST(RenderModesTest, SampleModesReadExactlyAndUnknownWordsGiveTheUnnamedValue) {
    // Goes through the sixteen single-bit values from 1 to 32768. Each must have a name, and
    // reading that name must give the same bit back.
    for (unsigned int bit = 1; bit <= 32768; bit <<= 1) {
        const auto mode = MultiSampleMode(bit);
        const std::string text = written(mode);
        ASSERT_FALSE(text.empty()) << bit;
        EXPECT_EQ(read(text, MSMNone), mode) << text;
    }
    EXPECT_EQ(written(MSMNone), "MSMNone");
    EXPECT_EQ(written(MSMPrefiter_XRGB_1555), "MSMPrefiter_XRGB_1555");
    EXPECT_EQ(read("MSMNone", MSMPrefilterDefault), MSMNone);
    // Case counts here, unlike for the behaviours, and an unknown word does not keep the start
    // value: it gives 65536, the bit just above the last named one, which itself writes as an
    // empty text.
    EXPECT_EQ(read("msmnone", MSMNone), MultiSampleMode(65536));
    // 3 joins the bits 1 and 2; a combination has no name even though both of its bits do.
    EXPECT_EQ(written(MultiSampleMode(3)), "");
    EXPECT_EQ(written(MultiSampleMode(65536)), "");
}

}  // namespace
}  // namespace tarvos::test
