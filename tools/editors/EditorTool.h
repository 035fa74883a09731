#pragma once
// What the object editor and the object assembler share: the on-screen pointer that the mouse moves, the
// modifiers that the pointer, the buttons and the typed keys go to, the selection they work on, the lines of an
// on-screen list that the pointer can hover, the corner boxes around objects and the pointer cross.
//
// The selection holds plain pointers, and objects can go without the tools hearing of it (the console's
// deleteObject, a quick reload): each entry's object id is kept beside it, and every entry point first drops
// the entries whose id no longer names the very object stored.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "tools/api/ITool.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/HeldEdge.h"
#include "tools/editors/StateModifier.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::io {
class IAdvancedInputDevice;
class IKeyboardDevice;
}  // namespace quor::tal2::io

namespace quor::tal2::tool {

// The overlay's colours (0xAARRGGBB).
inline constexpr unsigned int kOverlayGreen = 0xFF00FF00;
inline constexpr unsigned int kListLineColour = 0xFF00AA00;
inline constexpr unsigned int kListHoverColour = 0xCC00FF00;
inline constexpr unsigned int kBoxColour = 0xFFFF8000;
inline constexpr unsigned int kFirstBoxColour = 0xFF80FF00;

// A line of an on-screen list in screen pixels (bounds inclusive) and the object it stands for, with its id.
struct ClickableArea {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    world::IObject* object = nullptr;
    unsigned int id = 0;
};

// The cross of the pointer: (-1, 0, 0)-(1, 0, 0) and (0, -1, 0)-(0, 1, 0), green.
GizmoShape pointerShape();
// The corner brackets of the box [-1, 1]^3: for corner k (x = +1 with bit 0, y with bit 1, z with bit 2) the
// three segments from the corner to 0.8 of it along each axis; 48 vertices.
GizmoShape boxBracketShape(unsigned int colour);
// Where renderDefault puts the unit box for the object: its geometry's box placed by the object's
// transformation, or without a geometry a cube of its bounding radius at its position.
Mat4 boxTransformation(world::IObject* object);
// The next character of the typed-character ring; 0 when it is empty.
unsigned int takeTypedCharacter();
// Alt 1, Ctrl 2, Shift 4 (either key of each) and V 8, from the held keys.
unsigned int heldModifierBits(const io::IKeyboardDevice& keyboard);

class EditorTool : public ITool {
public:
    void setOperator(world::IPlayer*) override {}
    void update(float) override {}
    // Makes the modifiers and blocks the first time, also while inactive; draws only while active with a view.
    void draw(fx::IFont* font, rend::IRenderView* view) override;

    virtual void create() = 0;
    virtual void addMousePos(float x, float y, unsigned int modifier, rend::IRenderView* view) = 0;
    virtual void addMouseLeft(bool pressed, unsigned int modifier, rend::IRenderView* view) = 0;
    // The current modifier's onMouseRight.
    virtual void addMouseRight(bool pressed, unsigned int modifier, rend::IRenderView* view);
    // The current modifier's onKeyUp, then the modifiers whose hot key it is become current (the one left and
    // the new one are reset).
    virtual void addKeyUp(unsigned int key, unsigned int modifier, rend::IRenderView* view);

    void createMouseVB();
    void createDefaultVB();
    // The corner box around the object (nothing for null), light green for the first.
    void renderDefault(world::IObject* object, rend::IRenderView* view, bool first);
    // The cross at the pointer's point in camera space.
    void renderMousePointer(rend::IRenderView* view);

    bool isActive() const { return mActive; }
    bool isCreated() const { return mCreated; }
    bool cameraMode() const { return mCameraMode; }
    Vec2 pointer() const { return mPointer; }
    Vec2 previousPointer() const { return mPrevPointer; }
    std::pair<int, int> pointerPixel() const { return mPointerPixel; }
    StateModifier* currentModifier() const { return mCurrentModifier; }
    const std::vector<StateModifier*>& modifiers() const { return mModifiers; }
    world::IObject* hoveredObject() const { return mHoveredObject; }
    const std::vector<ClickableArea>& clickableAreas() const { return mClickableAreas; }
    // The entries that still name live objects.
    SelectionList& selection();
    // Adds the object to the selection (tests and scripts that set one up).
    void select(world::IObject* object);
    RandParameters& randParameters() { return mRandParameters; }

protected:
    EditorTool() = default;
    ~EditorTool() = default;

    // The tools live until the program ends; one made for a while (a test's) lets its modifiers and blocks go
    // with it, and the console's slot that names it is emptied. The tool's destructor calls it, while its
    // modifiers still exist.
    void releaseParts(ITool*& consoleSlot);
    // What the tool draws before the overlay's render states (nothing), and the overlay itself, in the font's
    // green, with the font's colour and the render states given back after.
    virtual void drawUnderlay() {}
    virtual void drawOverlay(fx::IFont& font, rend::IRenderView* view) = 0;
    // Runs create once.
    void createOnce();
    // The modifiers in their order; the first becomes current.
    void setModifiers(std::vector<StateModifier*> modifiers);
    // Pointer and previous pointer to (0, 0), no hovered object, no pixel.
    void resetPointer();
    // The previous pointer, the pointer clamped to [-1, 1] and its pixel on the current video mode.
    void placePointer(float x, float y);
    // The live object of the last list line under the pointer's pixel, or null.
    world::IObject* objectUnderPointer() const;
    // Drops the entries whose object went; the ids of entries added since are taken now.
    void dropGoneObjects();
    void recordSelection();
    // Every typed character, the final 0 included, to addKeyUp; a space also toggles camera mode.
    void takeTypedKeys(rend::IRenderView* view);
    // This frame's pointer motion: the axes' motion over the divisor (y upwards), none in camera mode.
    Vec2 pointerMotion(float frameTime, const io::IAdvancedInputDevice& mouse, float divisor) const;
    // Out of camera mode the game sees no input this frame: both records are zeroed.
    void takeInput(io::GameInput& gameInput, io::PlayerInput& playerInput) const;
    // The buttons' presses and releases to addMouseLeft and addMouseRight.
    void passButtons(const io::IAdvancedInputDevice& mouse, unsigned int modifier, rend::IRenderView* view);
    // A list line for the object at (8 + indent, y), its area appended; the text is drawn only where the line
    // reaches into the screen (the video mode's height).
    void addListLine(fx::IFont& font, world::IObject* object, float indent, float y, const std::string& text);
    // Whether a line of the font's height at y reaches into the screen; true without a video mode.
    static bool lineShows(fx::IFont& font, float y);
    // The input device manager's keyboard and mouse; null when it has none.
    static io::IKeyboardDevice* keyboardDevice();
    static io::IAdvancedInputDevice* mouseDevice();
    // Opens a render-state level in which lines show their vertex colour over everything (the caller pops).
    static bool pushOverlayStates();

    rend::IVertexBlock* mBoxBlock = nullptr;
    rend::IVertexBlock* mFirstBoxBlock = nullptr;
    rend::IVertexBlock* mPointerBlock = nullptr;
    std::vector<StateModifier*> mModifiers;
    StateModifier* mCurrentModifier = nullptr;
    SelectionList mSelection;
    std::vector<ClickableArea> mClickableAreas;
    world::IObject* mHoveredObject = nullptr;
    Vec2 mPointer{0.0f, 0.0f};
    Vec2 mPrevPointer{0.0f, 0.0f};
    std::pair<int, int> mPointerPixel{0, 0};
    RandParameters mRandParameters;
    bool mActive = false;
    bool mCreated = false;
    bool mCameraMode = true;

private:
    HeldEdge mLeftButton;
    HeldEdge mRightButton;
    // The selection's entries with their objects' ids, as last recorded.
    std::vector<std::pair<world::IObject*, unsigned int>> mSelectionIds;
};

}  // namespace quor::tal2::tool
