#pragma once
// The demo's root menus as the build wrote them, shown in a test's menu system and driven by the pointer of the
// game's keyboard and mouse (input 1, which the edit boxes take), at places of the 800 x 600 menu space.
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/RecordingSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvos::test {

class DemoRootMenus {
public:
    static constexpr int kInput = 1;
    DemoRootMenus(quor::vyne::test::RecordingSystem& system, quor::vyne::test::MenuDriver& driver)
        : mSystem(system), mDriver(driver) {}

    // Loads "Tarvos" from the build's menu files (its pictures left out) and shows it; the path node, null when
    // it did not load.
    quor::vyne::PathNode* show() {
        namespace fs = std::filesystem;
        const fs::path root = fs::path(TARVOS_DEMO_DATA) / "menu";
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && *fs::relative(entry.path(), root).begin() != "Texture") {
                std::ifstream in(entry.path(), std::ios::binary);
                mSystem.files[fs::relative(entry.path(), root).generic_string()] =
                    quor::vyne::Bytes(std::istreambuf_iterator<char>(in), {});
            }
        if (!mSystem.load("Tarvos", nullptr))
            return nullptr;
        mSystem.firstNode() = quor::vyne::classCast<quor::vyne::Node>(mSystem.findNamedObject("Tarvos"));
        settle();
        return quor::vyne::classCast<quor::vyne::PathNode>(mSystem.findNamedObject("Path"));
    }
    void hide() { mSystem.firstNode() = nullptr; }
    void settle() {
        for (int i = 0; i < 20; ++i)
            mDriver.update(0.05f);
    }
    // The pointer counts from the screen's centre.
    void click(float x, float y) {
        mDriver.click(x - 400, y - 300, kInput);
        settle();
    }

private:
    quor::vyne::test::RecordingSystem& mSystem;
    quor::vyne::test::MenuDriver& mDriver;
};

}  // namespace tarvos::test
