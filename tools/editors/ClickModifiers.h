#pragma once
// The object editor's single-click modes and the assembler's test mode; none draws a gizmo.
// CreationModifier ("Create") places an object of the active template under the pointer (on the terrain with
// Shift) and lists the templates used lately; ExistenceModifier ("Delete") destroys the object clicked;
// TemplateModifier ("Replace") swaps the object clicked for one of the active template in the same place and
// scale; LinkModifier ("Link") makes the first object clicked a child of the second; TestModifier ("Test") only
// follows the pointer.
#include "core/Vector.h"
#include "tools/editors/ObjectEdit.h"
#include "tools/editors/StateModifier.h"

#include <list>
#include <string>

namespace quor::tal2::rend {
class IVertexBlock;
}
namespace quor::tal2::world {
class IObjectTemplate;
}

namespace quor::tal2::tool {

// What every click mode shares: the pointer, and empty bodies for what it does not use.
class ClickModifier : public StateModifier {
public:
    void create() override { mX = mY = 0.0f; }
    void destroy() override {}
    void reset() override {}
    void render(SelectionList&, fx::IFont*, rend::IRenderView*) override {}
    void onMousePos(MousePosArgument pointer, SelectionList&, rend::IRenderView*) override {
        mX = pointer.x;
        mY = pointer.y;
    }
    void onMouseRight(MouseButtonArgument, RandParameters&, SelectionList&, rend::IRenderView*) override {}
    void onKeyUp(unsigned int, SelectionList&, rend::IRenderView*) override {}
    void setSensitivity(float) override {}

protected:
    ClickModifier() = default;
    ~ClickModifier() = default;
    // On a press with a view, the segment from the camera through the pointer (true).
    bool pressSegment(const MouseButtonArgument& button, rend::IRenderView* view, Vec3& start, Vec3& end) const;

    float mX = 0.0f, mY = 0.0f;
    // What a click makes, destroys or places goes through it.
    ObjectEdit mEdit;
};

class CreationModifier final : public ClickModifier {
public:
    void create() override;
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    // 1001 + i makes the i-th recent template the active one.
    void onKeyUp(unsigned int key, SelectionList& selection, rend::IRenderView* view) override;
    const char* name() override { return "Create"; }
    int hotKey() override { return '5'; }

    // A new object of the active template at the position (its lowest point there when dropped), with the
    // identity rotation; it becomes the whole selection.
    void createObject(const Vec3& position, SelectionList& selection, RandParameters& parameters, bool drop);
    // The recent templates' names that still name a template, latest first; the others are dropped.
    const std::list<std::string>& recentTemplates();

private:
    // By name: a template deleted since (a quick reload) no longer resolves and leaves the list.
    std::list<std::string> mRecent;
    int mShown = 10;
};

class ExistenceModifier final : public ClickModifier {
public:
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    const char* name() override { return "Delete"; }
    int hotKey() override { return '6'; }

    void destroyObject(const Vec3& start, const Vec3& end, SelectionList& selection, rend::IRenderView* view);
};

class TemplateModifier final : public ClickModifier {
public:
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    const char* name() override { return "Replace"; }
    int hotKey() override { return '7'; }

    void replaceObject(const Vec3& start, const Vec3& end, SelectionList& selection, rend::IRenderView* view);
};

class LinkModifier final : public ClickModifier {
public:
    void create() override;
    void destroy() override;
    void reset() override;
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    const char* name() override { return "Link"; }
    int hotKey() override { return '9'; }

    // The first pick becomes a child of the second, keeping its place in the world.
    void createParentChildLink();
    // The picks that still resolve to live objects; null for none.
    world::IObject* firstPick() const;
    world::IObject* secondPick() const;

private:
    void createLinkVB();
    void renderMarker(world::IObject* object, rend::IRenderView* view, bool second);

    rend::IVertexBlock* mMarkers[2] = {nullptr, nullptr};
    // By object id (0 for none): a pick destroyed while pending no longer resolves.
    unsigned int mFirst = 0;
    unsigned int mSecond = 0;
};

class TestModifier final : public ClickModifier {
public:
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    const char* name() override { return "Test"; }
    int hotKey() override { return '4'; }
};

}  // namespace quor::tal2::tool
