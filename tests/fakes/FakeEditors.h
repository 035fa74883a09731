/*
 * Turns calls on the tool interfaces into text lines and public fields that a test presets or
 * reads back. The object editor keeps its own list of calls, while the tool handler and terrain
 * editor append to a CallLog they hold by reference; given the same log, they show their calls in
 * one sequence, and it must outlive both. Logged operations don't change the fields behind the
 * answers, so a test sets those itself. Names placed in notDeletable or refused turn the matching
 * answer to false.
 */
#pragma once
// An object editor that records what the object administration and the editor commands ask of it: the
// operations that act go to a call log, the settings are kept as given. A tool handler and a terrain editor
// that write what the application asks of them to a call log, and a ray tracer that holds its font as the
// real one does.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "fx/api/IFont.h"
#include "tests/fakes/CallLog.h"
#include "tools/api/IRayTracer.h"
#include "tools/api/IObjectEditor.h"
#include "tools/api/ITerrainEditor.h"
#include "tools/api/IToolHandler.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeObjectEditor : public quor::tal2::tool::IObjectEditor {
public:
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    using ObjectEditorState = quor::tal2::tool::ObjectEditorState;
    using Vec3 = quor::tal2::Vec3;
    // The one virtual function here without an inline body, which ties the vtable to the source
    // file that defines it.
    virtual ~FakeObjectEditor();

    void deactivateAllObjects() override { calls.push_back("deactivateAllObjects"); }
    void deactivateTabObject() override { calls.push_back("deactivateTabObject"); }
    void setActiveObjectTemplate(const IObjectTemplate* objectTemplate) override {
        calls.push_back("setActiveObjectTemplate " + nameOf(objectTemplate));
    }
    void quickReload(const IObjectTemplate* objectTemplate, bool keepPositions) override {
        // Without keepPositions nothing is appended: a template named crate logs "quickReload
        // crate keep" or just "quickReload crate".
        calls.push_back("quickReload " + nameOf(objectTemplate) + (keepPositions ? " keep" : ""));
    }
    // The templates named in notDeletable are not.
    bool isTemplateDeletable(const IObjectTemplate* objectTemplate) override {
        // A null template counts as deletable, and testing it first keeps getName from being
        // called on null.
        return !objectTemplate || !notDeletable.count(objectTemplate->getName());
    }

    // Logged only: active stays as the test set it, so isActive doesn't follow enable or disable.
    void enable() override { calls.push_back("enable"); }
    void disable() override { calls.push_back("disable"); }
    bool isActive() override { return active; }

    bool getFixToGround() override { return fixToGround; }
    // Settings such as this one leave no line in calls; a test checks the field instead.
    void setFixToGround(bool on) override { fixToGround = on; }
    float getFixToGroundHeight() override { return fixToGroundHeight; }
    void setFixToGroundHeight(float height) override { fixToGroundHeight = height; }
    ObjectEditorState getState() override { return state; }
    void setState(ObjectEditorState s) override { state = s; }
    void moveAllObjects(const Vec3& offset) override { calls.push_back("moveAllObjects " + text(offset)); }
    void randAllObjectsOfTemplate(const IObjectTemplate* objectTemplate) override {
        calls.push_back("randAllObjectsOfTemplate " + nameOf(objectTemplate));
    }
    // Hands out the member itself, so what the caller changes through the reference shows up in
    // placement. The reference is good only while this editor lives.
    quor::tal2::tool::RandomPlacement& getRandomPlacement() override { return placement; }
    void viewMesh(const std::string& geometryType, const std::string& meshName) override {
        calls.push_back("viewMesh " + geometryType + " " + meshName);
    }

    bool isStrafing() override { return strafing; }
    void setStrafing(bool on) override { strafing = on; }
    void setForceCameraToGround(bool on) override { forceCameraToGround = on; }
    void setCameraHeight(float height) override { cameraHeight = height; }
    // Logged rather than stored, unlike the camera height, which it leaves alone.
    void setCameraPosition(const Vec3& position) override { calls.push_back("setCameraPosition " + text(position)); }
    // Kept in the order yaw, pitch, roll: (true, false, true) stores those three, and the getter
    // reads them back by index. A test that assigns rotatingAxes directly must supply three
    // elements.
    void setRotatingAxisYPR(bool yaw, bool pitch, bool roll) override { rotatingAxes = {yaw, pitch, roll}; }
    void getRotatingAxisYPR(bool& yaw, bool& pitch, bool& roll) override {
        yaw = rotatingAxes[0], pitch = rotatingAxes[1], roll = rotatingAxes[2];
    }
    // Same scheme in the order direction, up, right, again with three elements required.
    void setPositionAxisDUR(bool direction, bool up, bool right) override { positionAxes = {direction, up, right}; }
    void getPositionAxisDUR(bool& direction, bool& up, bool& right) override {
        direction = positionAxes[0], up = positionAxes[1], right = positionAxes[2];
    }
    void enableChildEditing() override { childEditing = true; }
    void disableChildEditing() override { childEditing = false; }
    void showObjectEditorObjects(bool on) override { showObjects = on; }

    std::vector<std::string> calls;
    std::set<std::string> notDeletable;
    bool active = false;
    bool fixToGround = false;
    float fixToGroundHeight = 0.0f;
    ObjectEditorState state = ObjectEditorState::SELECT;
    quor::tal2::tool::RandomPlacement placement;
    // Strafing and all the axes start switched on, while the other switches start off, so a test
    // of turning one on should clear it first.
    bool strafing = true;
    bool forceCameraToGround = false;
    float cameraHeight = 2.0f;
    std::vector<bool> rotatingAxes{true, true, true};
    std::vector<bool> positionAxes{true, true, true};
    bool childEditing = false;
    bool showObjects = false;

private:
    // Lets the logging calls take a null template, which appears as "null".
    static std::string nameOf(const IObjectTemplate* objectTemplate) {
        return objectTemplate ? objectTemplate->getName() : std::string("null");
    }
    // The wording comes from Vec3's stream operator, so changing that operator's format changes
    // the lines tests compare with.
    static std::string text(const Vec3& v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
};

// Registers every tool but those in refused; "tools.updateActiveToolsInput <player>" per sample.
class FakeToolHandler : public quor::tal2::tool::IToolHandler {
public:
    explicit FakeToolHandler(CallLog& log);
    virtual ~FakeToolHandler();
    // Nothing is remembered or logged here. Both this and setToolActive look in refused at the
    // time of the call, so a test can register a name first and refuse it later.
    bool registerTool(const std::string& name) override { return !refused.count(name); }
    bool isAnyToolActive() override { return anyActive; }
    void updateActiveToolsInput(float, quor::tal2::io::GameInput&, quor::tal2::io::PlayerInput&,
        quor::tal2::world::IPlayer* player) override {
        // A null player is logged as "null"; the time step and both inputs leave no trace.
        log.push_back("tools.updateActiveToolsInput " + (player ? player->getName() : std::string("null")));
    }
    // "tools.setToolActive <name> <0|1>"; a name in refused is no registered tool.
    bool setToolActive(const std::string& name, const bool& active) override {
        // Logged before the answer, so a refused activation still leaves its line: with brush in
        // refused, "tools.setToolActive brush 1" is written and false returned. anyActive doesn't
        // change either way.
        log.push_back("tools.setToolActive " + name + (active ? " 1" : " 0"));
        return !refused.count(name);
    }
    void unactivateAllTools() override { log.push_back("tools.unactivateAllTools"); }
    // "tools.drawActiveTools <player> <local players>"
    void drawActiveTools(quor::tal2::world::IPlayer* player, int localPlayers, quor::tal2::fx::IFont*) override {
        // The font is ignored: a null player with 2 local players gives "tools.drawActiveTools
        // null 2".
        log.push_back("tools.drawActiveTools " + (player ? player->getName() : std::string("null")) + " " +
                      std::to_string(localPlayers));
    }
    CallLog& log;
    std::set<std::string> refused;
    bool anyActive = false;
};

// "terrainEditor.update" per sample, "terrainEditor.updateState <n>" per frame.
class FakeTerrainEditor : public quor::tal2::tool::ITerrainEditor {
public:
    explicit FakeTerrainEditor(CallLog& log);
    virtual ~FakeTerrainEditor();
    bool isActive() override { return active; }
    quor::tal2::Mat4 getCameraMatrix() override { return camera; }
    // Logs the numeric value of the char: a state of 2 reads "2", while the character '2' reads
    // "50" in ASCII.
    void updateState(char state) override { log.push_back("terrainEditor.updateState " + std::to_string(int(state))); }
    void update(quor::tal2::io::PlayerInput&, quor::tal2::io::GameInput&, float) override {
        log.push_back("terrainEditor.update");
    }
    std::string getObjectInfoString() override { return objectInfo; }
    std::string getTerrainEditorStateString() override { return editorState; }
    std::string getModeStateString() override { return modeState; }
    CallLog& log;
    // Starts active, unlike the object editor above.
    bool active = true;
    quor::tal2::Mat4 camera;
    std::string objectInfo, editorState, modeState;
};

// Traces nothing; keeps its font with a reference.
class FakeRayTracer : public quor::tal2::RefCounted<quor::tal2::tool::IRayTracer> {
public:
    ~FakeRayTracer() override;
    // Both traces report false, so callers see them as unsuccessful whatever name they pass.
    bool traceObject(const std::string&) override { return false; }
    bool traceAllObjects() override { return false; }
    void setFont(quor::tal2::fx::IFont* value) override { font = quor::tal2::addRefed(value); }
    // A bare pointer to the font held here; a caller keeping it beyond the next setFont needs its
    // own reference.
    quor::tal2::fx::IFont* getFont() override { return font.get(); }
    quor::tal2::SmartPtr<quor::tal2::fx::IFont> font;
};

}  // namespace tarvos::test
