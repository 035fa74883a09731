#pragma once
// The terrain editor as the application's frame meets it: while it is active, input samples go to it
// instead of the game, the world is seen through its camera and its status lines are shown. A program
// without editors has none.
#include "core/Matrix4.h"
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::tool {

class ITerrainEditor {
public:
    virtual bool isActive() = 0;
    virtual Mat4 getCameraMatrix() = 0;
    virtual void updateState(char state) = 0;
    // One sample of the tick length.
    virtual void update(io::PlayerInput& playerInput, io::GameInput& gameInput, float tickLength) = 0;
    // The status lines: the object under the cursor, the editor's state and its mode's state.
    virtual std::string getObjectInfoString() = 0;
    virtual std::string getTerrainEditorStateString() = 0;
    virtual std::string getModeStateString() = 0;

protected:
    ~ITerrainEditor() = default;
};

// Null in a program without editors.
extern ITerrainEditor* terrainEditor;

}  // namespace quor::tal2::tool
