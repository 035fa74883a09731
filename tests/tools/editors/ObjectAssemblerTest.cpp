// The object assembler in the running engine with a fake mouse and keyboard: its modes, the part tree and its
// lines, which template is active, the function keys, camera mode, the list of changed templates and the
// status lines; a part moved by the relative move mode changes its template's member.
#include "tests/tools/editors/EditorWorld.h"
#include "tools/editors/ObjectAssembler.h"
#include "world/api/IBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/IObjectTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quor::tal2::tool {
namespace {

using tarvos::test::FakeModifier;

constexpr int kScanF5 = 0x3F, kScanF7 = 0x41, kScanF8 = 0x42, kScanF11 = 0x57;

class ObjectAssemblerTest : public EditorWorld<ObjectAssemblerBase> {
protected:
    ObjectAssemblerTest() {
        for (const char* line : {"ObjectTemplate.create Emitter exhaust", "ObjectTemplate.active tank",
                 "ObjectTemplate.addTemplate exhaust"})
            engine.run(line);
        tank = make("tank", Vec3(100, 5, 130));
        for (world::ICompositeObject* part = tank ? tank->getChild() : nullptr; part; part = part->getSibling())
            if (part->getTemplate()->getName() == "thing")
                (part->getRelativePosition().x == 8.0f ? side : front) = part;
        activate();
        objectAssembler = tool.get();
    }
    // The key pressed in one frame and released in the next.
    void release(int scanCode) {
        keyboard->keys = {scanCode};
        frame();
        keyboard->keys.clear();
        frame();
    }
    std::vector<std::string> drawnLines() {
        font->lines.clear();
        font->lineColours.clear();
        tool->draw(font.get(), view.get());
        return font->lines;
    }
    bool shows(const std::string& line) {
        const std::vector<std::string> lines = drawnLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string activeName() const {
        const world::IObjectTemplate* active = world::objectTemplateManager->getActiveObjectTemplate();
        return active ? active->getName() : "none";
    }
    // Where the tank template's lines put its member.
    Vec3 tankMember(int index) const {
        world::IObjectTemplate* tankTemplate = world::objectTemplateManager->getTemplate("tank");
        auto* bundle = tankTemplate ? static_cast<world::IBundleTemplate*>(
                                          tankTemplate->queryInterface(world::IID_IBundleTemplate))
                                    : nullptr;
        return bundle ? Vec3(bundle->getTransformation(index).at(3)) : Vec3(-1, -1, -1);
    }
    // The pointer on the tree line that starts at y.
    void pointAtLine(float y) {
        const Vec2 at = pixel(20, y + 5);
        tool->addMousePos(at.x, at.y, 0, nullptr);
    }

    world::IObject* tank = nullptr;
    world::ICompositeObject* side = nullptr;
    world::ICompositeObject* front = nullptr;
};

TEST_F(ObjectAssemblerTest, HasTheFourModesInOrder) {
    std::vector<std::pair<std::string, int>> modes;
    for (StateModifier* modifier : tool->modifiers())
        modes.emplace_back(modifier->name(), modifier->hotKey());
    EXPECT_EQ(modes, (std::vector<std::pair<std::string, int>>{{"Select", '1'}, {"Rotate", '3'}, {"Move", '2'},
                         {"Test", '4'}}));
    EXPECT_EQ(tool->getClassID(), 341801u);
}

TEST_F(ObjectAssemblerTest, TheTreeShowsTheSelectedPartsAncestorsOpenAndNoEmitters) {
    ASSERT_TRUE(side && front);
    int emitters = 0;
    for (world::ICompositeObject* part = tank->getChild(); part; part = part->getSibling())
        emitters += part->getTemplate()->getClassID() == world::CID_EmitterTemplate;
    ASSERT_EQ(emitters, 1) << "the tank has its exhaust";
    tool->select(tank);
    drawnLines();
    EXPECT_EQ(std::vector<std::string>(font->lines.begin(), font->lines.begin() + 1),
        std::vector<std::string>{"8,58 +tank"});

    tool->selection().clear();
    tool->select(side);
    const std::vector<std::string> lines = drawnLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
        (std::vector<std::string>{"8,58 -tank", "13,70 thing", "13,82 thing"}));
    EXPECT_EQ(lines[3].rfind("8,24 Edit mode: Select", 0), 0u);
    // The selected part is lit, the others not.
    const bool sideFirst = tank->getChild() == side;
    EXPECT_EQ(font->lineColours[0].argb(), 0xFF00AA00u);
    EXPECT_EQ(font->lineColours[sideFirst ? 1 : 2].argb(), 0xFF00FF00u);
    EXPECT_EQ(font->lineColours[sideFirst ? 2 : 1].argb(), 0xFF00AA00u);
    ASSERT_EQ(tool->clickableAreas().size(), 3u);
    const ClickableArea& child = tool->clickableAreas()[1];
    EXPECT_EQ(std::vector<float>({child.x0, child.y0, child.x1, child.y1}), std::vector<float>({13, 70, 123, 80}));
}

TEST_F(ObjectAssemblerTest, ATreeClickOpensAndSelectsThePartWithoutReachingTheModifier) {
    FakeModifier select("Select", '1'), move("Move", '2');
    tool->select(tank);
    drawnLines();
    tool->useModifiers({&select, &move});
    pointAtLine(58);
    EXPECT_EQ(tool->hoveredObject(), tank);
    tool->addKeyUp('2', 0, nullptr);
    tool->addMouseLeft(true, 0, nullptr);
    tool->addMouseLeft(false, 0, nullptr);
    EXPECT_TRUE(move.calls("left").empty());
    EXPECT_TRUE(tool->isExpanded(tank->mId));
    EXPECT_EQ(tool->selection(), SelectionList{tank});
    EXPECT_EQ(drawnLines().size(), 3u + 4u);  // the tank and its two parts, then the status lines

    // A press again closes it; away from the tree the modifier gets the click.
    tool->addMouseLeft(true, 0, nullptr);
    EXPECT_FALSE(tool->isExpanded(tank->mId));
    tool->addMousePos(0.5f, -0.5f, 0, nullptr);
    tool->addMouseLeft(true, 0, nullptr);
    EXPECT_EQ(move.calls("left"), std::vector<std::string>{"left 1 0 sel 1"});
}

TEST_F(ObjectAssemblerTest, TheTestModeMakesThePartsOwnTemplateActiveTheOthersTheRoots) {
    tool->select(side);
    frame();
    EXPECT_EQ(activeName(), "tank");
    type("4");
    frame();
    frame();
    EXPECT_EQ(activeName(), "thing");

    // Outside the test mode an active template that no object uses is let go.
    tool->selection().clear();
    type("1");
    frame();
    world::objectTemplateManager->setActiveObjectTemplate(world::objectTemplateManager->getTemplate("box"));
    frame();
    EXPECT_EQ(activeName(), "none");
}

TEST_F(ObjectAssemblerTest, CameraModePassesNoButton) {
    FakeModifier select("Select", '1');
    tool->useModifiers({&select});
    mouse->buttons = 3;
    frame();
    EXPECT_TRUE(tool->cameraMode());
    EXPECT_TRUE(select.calls("left").empty());
    EXPECT_TRUE(select.calls("right").empty());
    mouse->buttons = 0;
    frame();
    toggleCameraMode();
    mouse->buttons = 1;
    frame();
    EXPECT_EQ(select.calls("left"), std::vector<std::string>{"left 1 0 sel 0"});
}

TEST_F(ObjectAssemblerTest, FunctionKeys) {
    tool->select(side);
    frame();
    engine.run("objectAssembler.addModifiedTemplate tank");
    // F7 saves the active template in a file of its own, but not in the test mode.
    type("4");
    release(kScanF7);
    EXPECT_TRUE(shows("258,38 SaveInSeperateFile: OFF"));
    type("1");
    release(kScanF7);
    EXPECT_TRUE(shows("258,38 SaveInSeperateFile: ON"));

    // F8 hides the tree; its last lines still give a hovered part.
    release(kScanF8);
    EXPECT_FALSE(tool->showHierarchy());
    EXPECT_FALSE(shows("8,58 -tank"));
    pointAtLine(58);
    EXPECT_EQ(tool->hoveredObject(), tank);
    release(kScanF8);
    // A release in the first of two input samples of a frame leaves the device no edge by the time the tool
    // looks; the tree still goes, once.
    for (const bool down : {true, false, false}) {
        keyboard->keys = down ? std::set<int>{kScanF8} : std::set<int>{};
        devices->update(0.0f);
        frame();
    }
    EXPECT_FALSE(tool->showHierarchy());
    release(kScanF8);

    // F11 flips physics with each reload, F5 reloads; each reload of the tank's scripts (its side part moved in
    // them each time) empties the selection and the changed templates.
    struct Step {
        int key;
        const char* shown;
    };
    float sideAt = 8.0f;
    for (const Step& step : {Step{kScanF11, "258,24 Physics: Disabled"}, Step{kScanF11, "258,24 Physics: Enabled"},
             Step{kScanF5, "258,24 Physics: Enabled"}}) {
        sideAt += 1.0f;
        engine.disk().add("Objects/Vehicles/Assembly/tank/Objects.con",
            "ObjectTemplate.create Bundle tank\nObjectTemplate.addTemplate thing\nObjectTemplate.setPosition " +
                std::to_string(int(sideAt)) + "/0/0 0\nObjectTemplate.addTemplate thing\n");
        // A tank of the template as the last reload left it.
        tool->select(make("tank", Vec3(100, 5, 130)));
        frame();
        engine.run("objectAssembler.addModifiedTemplate tank");
        release(step.key);
        EXPECT_TRUE(tool->selection().empty()) << step.shown;
        EXPECT_TRUE(tool->modifiedTemplates().empty()) << step.shown;
        EXPECT_TRUE(shows(step.shown)) << step.shown;
        EXPECT_EQ(tankMember(0).x, sideAt) << step.shown;
    }
}

TEST_F(ObjectAssemblerTest, ChangedTemplatesAreListedOnceEach) {
    for (const char* name : {"tank", "thing", "tank"})
        engine.run(std::string("objectAssembler.addModifiedTemplate ") + name);
    EXPECT_EQ(tool->modifiedTemplates(), (std::vector<std::string>{"tank", "thing"}));
    objectAssembler = nullptr;
    engine.run("objectAssembler.addModifiedTemplate box");
    EXPECT_EQ(tool->modifiedTemplates().size(), 2u);
}

TEST_F(ObjectAssemblerTest, WithoutATemplateTheStatusSaysNone) {
    world::objectTemplateManager->setActiveObjectTemplate(nullptr);
    const std::vector<std::string> lines = drawnLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"8,24 Edit mode: Select", "8,38 Active Template: None",
                         "258,24 Physics: Enabled", "258,38 SaveInSeperateFile: "}));
}

TEST_F(ObjectAssemblerTest, AMovedPartChangesItsTemplatesMember) {
    tool->select(side);
    frame();
    for (char key : {'2', 'x', 'o'})
        tool->addKeyUp(key, 0, nullptr);
    EXPECT_FLOAT_EQ(tankMember(0).x, 7.9f);
    EXPECT_EQ(tool->modifiedTemplates(), std::vector<std::string>{"tank"});
}

}  // namespace
}  // namespace quor::tal2::tool
