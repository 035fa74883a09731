#pragma once
// The "Select" modes of the two modifier-driven editors. A click picks the object under the pointer (replacing
// the selection, or toggling it with Ctrl); a left-button drag, or a press with the box-selection key, spans a
// screen rectangle whose release selects the root objects inside it. SelectionModifier selects whole objects
// (the root of what was hit, and a single selection becomes the active object); SelectionModifier2, the
// assembler's, selects the very part that was hit.
#include "core/Vector.h"
#include "tools/editors/StateModifier.h"

namespace quor::tal2::rend {
class IVertexBlock;
}

namespace quor::tal2::tool {

class SelectionModifierBase : public StateModifier {
public:
    void create() override;
    void destroy() override;
    void reset() override;
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    void onMousePos(MousePosArgument pointer, SelectionList& selection, rend::IRenderView* view) override;
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    void onMouseRight(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    void onKeyUp(unsigned int, SelectionList&, rend::IRenderView*) override {}
    void setSensitivity(float) override {}
    const char* name() override { return "Select"; }
    int hotKey() override { return '1'; }

    // Click selection along the segment.
    void updateSelection(const Vec3& start, const Vec3& end, unsigned int modifier, SelectionList& selection,
        rend::IRenderView* view);
    // Rectangle selection between the anchor and the corner.
    void getBoxSelection(SelectionList& selection, rend::IRenderView* view);

    bool isBoxActive() const { return mBoxActive; }

protected:
    // wholeObjects: roots, the active object and the no-collision grid (the object editor's); else parts.
    explicit SelectionModifierBase(bool wholeObjects) : mWholeObjects(wholeObjects) {}
    ~SelectionModifierBase() = default;

private:
    void createSelectionBoxVB();

    rend::IVertexBlock* mBoxBlock = nullptr;
    float mAnchorX = 0.0f, mAnchorY = 0.0f;
    float mCornerX = 0.0f, mCornerY = 0.0f;
    bool mBoxActive = false;
    const bool mWholeObjects;
};

// ObjectEditor2's.
class SelectionModifier final : public SelectionModifierBase {
public:
    SelectionModifier() : SelectionModifierBase(true) {}
};

// ObjectAssembler's.
class SelectionModifier2 final : public SelectionModifierBase {
public:
    SelectionModifier2() : SelectionModifierBase(false) {}
};

}  // namespace quor::tal2::tool
