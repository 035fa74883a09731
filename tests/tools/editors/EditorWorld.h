#pragma once
// The world of the editor and assembler tests: the modifier tests' world with a fake mouse and keyboard, an
// 800 x 600 video mode, the typed-character ring emptied before and after, and the tool under test, made
// through a class of its own that lets a test put fake modifiers in the place of the real ones.
#include "core/RefCounted.h"
#include "io/console/InputHandler.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/fakes/FakeModifiers.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/api/IToolHandler.h"

#include <string>

namespace quor::tal2::tool {

// The tool with its modifiers replaceable once it has made its own.
template <class Base>
class TestTool final : public RefCountedOn<Base, ITool> {
public:
    // The tool's own modifiers let their blocks go first; the test's are not the tool's to destroy.
    ~TestTool() {
        if (mReplaced)
            this->mModifiers.clear();
    }
    void useModifiers(std::vector<StateModifier*> modifiers) {
        if (!mReplaced)
            for (StateModifier* own : this->modifiers())
                own->destroy();
        mReplaced = true;
        this->setModifiers(std::move(modifiers));
    }

private:
    bool mReplaced = false;
};

template <class Base>
class EditorWorld : public ModifierWorld {
protected:
    EditorWorld() {
        devices->devices[io::IDFMouse] = mouse.get();
        devices->devices[io::IDFKeyboard] = keyboard.get();
        renderer->videoMode.width = 800;
        renderer->videoMode.height = 600;
        emptyRing();
    }
    ~EditorWorld() override { emptyRing(); }

    static void emptyRing() { io::InputHandler::mHead = io::InputHandler::mTail = io::InputHandler::mNumConsoleKeys = 0; }
    // Characters typed since the last frame.
    static void type(const std::string& keys) {
        for (char c : keys) {
            io::InputHandler::mConsoleBuffer[io::InputHandler::mTail] = c;
            io::InputHandler::mTail = (io::InputHandler::mTail + 1) % 256;
            ++io::InputHandler::mNumConsoleKeys;
        }
    }
    // Switched on and created (by a draw without a view).
    void activate() {
        tool->setActive(true);
        tool->draw(font.get(), nullptr);
    }
    // One input update with the devices' state as the test left it.
    void frame(float seconds = 0.1f) {
        devices->update(0.0f);
        tool->updateInput(seconds, gameInput, playerInput, view.get());
    }
    // The draws of the next frame.
    std::vector<Draw> drawn() {
        std::vector<Draw> draws;
        renderer->onDrawBlock = [&] {
            Mat4 world;
            const D3DMATRIX matrix = device.transform(D3DTS_WORLD);
            std::memcpy(&world, &matrix, 64);
            draws.push_back({0, renderer->boundBlock, world});
        };
        tool->draw(font.get(), view.get());
        renderer->onDrawBlock = nullptr;
        return draws;
    }
    // The pointer's position for the pixel on the 800 x 600 screen.
    static Vec2 pixel(float x, float y) { return Vec2(x / 400.0f - 1.0f, 1.0f - y / 300.0f); }
    // Toggles camera mode with a typed space.
    void toggleCameraMode() {
        type(" ");
        frame();
    }

    tarvos::test::ScopedSlot<ITool*> editorSlot{objectEditor2, nullptr};
    tarvos::test::ScopedSlot<ITool*> assemblerSlot{objectAssembler, nullptr};
    SmartPtr<tarvos::test::FakeInputDeviceManager> devices{new tarvos::test::FakeInputDeviceManager()};
    tarvos::test::ScopedSlot<io::IInputDeviceManager*> devicesSlot{io::inputDeviceManager, devices.get()};
    SmartPtr<tarvos::test::FakeAxisDevice> mouse{new tarvos::test::FakeAxisDevice()};
    SmartPtr<tarvos::test::FakeKeyboard> keyboard{new tarvos::test::FakeKeyboard()};
    SmartPtr<TestTool<Base>> tool{new TestTool<Base>()};
    io::GameInput gameInput;
    io::PlayerInput playerInput;
};

// The colour the vertex was given.
inline unsigned int vertexColour(rend::IVertexBlock* block, unsigned int vertex) {
    const float word = static_cast<tarvos::test::FakeVertexBlock*>(block)->word(vertex, 3);
    rend::Color32 colour;
    std::memcpy(&colour, &word, 4);
    return colour.argb();
}
inline Vec3 vertexPosition(rend::IVertexBlock* block, unsigned int vertex) {
    auto* fake = static_cast<tarvos::test::FakeVertexBlock*>(block);
    return Vec3(fake->word(vertex, 0), fake->word(vertex, 1), fake->word(vertex, 2));
}

}  // namespace quor::tal2::tool
