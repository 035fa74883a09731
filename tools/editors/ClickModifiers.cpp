/*
 * Carries out single-click edits of world objects. A press becomes a segment from the camera
 * through the pointer; an editing mode places a new object with it or looks for the object it
 * hits, then passes the change to mEdit. Deleting and replacing take the old object out of the
 * selection before it is destroyed, so the list is not left with its pointer. Linking needs two
 * picks, and between presses it keeps object ids that are resolved anew at each use.
 */
#include "tools/editors/ClickModifiers.h"

#include "fx/api/IFont.h"
#include "geom/api/IGeometry.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "tools/admin/PlayersObjects.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/Picking.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <cstdio>
#include <iterator>

namespace quor::tal2::tool {

namespace {

// How far Shift looks for the terrain under the pointer.
constexpr float kTerrainReach = 10000.0f;
constexpr unsigned int kRecentColour = 0xFF0000FF;
constexpr unsigned int kFirstMarker = 0xFFFF0000;
constexpr unsigned int kSecondMarker = 0xFF0000FF;

world::IObjectTemplate* templateNamed(const std::string& name) {
    return world::objectTemplateManager ? world::objectTemplateManager->getTemplate(name) : nullptr;
}

world::IObjectTemplate* activeTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
}

}  // namespace

// A release fails the first test, so pointerSegment is not called and start and end stay unset;
// callers must not read them after false.
bool ClickModifier::pressSegment(const MouseButtonArgument& button, rend::IRenderView* view, Vec3& start,
    Vec3& end) const {
    return button.pressed && pointerSegment(mX, mY, view, start, end);
}

// ---- Create

void CreationModifier::create() {
    ClickModifier::create();
    // Limits only the lines drawn. The list itself may grow longer, and onKeyUp accepts any index
    // within it.
    mShown = 10;
}

const std::list<std::string>& CreationModifier::recentTemplates() {
    // Pruned on each call, by the drawing as well as by the key handler, so a number on the screen
    // and the index of a key count the same surviving names.
    mRecent.remove_if([](const std::string& name) { return !templateNamed(name); });
    return mRecent;
}

void CreationModifier::onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
    rend::IRenderView* view) {
    Vec3 start, end;
    if (!pressSegment(button, view, start, end))
        return;
    // Without Shift the object goes to the far end of the segment, whatever lies in between. With
    // Shift a ray that finds no terrain creates nothing.
    if (!(button.modifier & ModifierShift)) {
        createObject(end, selection, parameters, false);
        return;
    }
    Vec3 ground;
    if (getTerrainCollision(start, segmentDirection(start, end) * kTerrainReach, ground))
        createObject(ground, selection, parameters, true);
}

void CreationModifier::createObject(const Vec3& position, SelectionList& selection, RandParameters& parameters,
    bool drop) {
    world::IObjectTemplate* objectTemplate = activeTemplate();
    world::IObject* object = objectTemplate ? objectTemplate->createObject() : nullptr;
    if (!object)
        return;
    // Removing the name before adding it keeps it in the list once and moves it to the front: A,
    // B, C becomes C, A, B after C is created.
    mRecent.remove(objectTemplate->getName());
    mRecent.push_front(objectTemplate->getName());
    Mat4 transformation;
    transformation.setIdentity();
    transformation.at(3) = position;
    // The object already stands at the hit when maxAlongAxis measures it downwards. The result
    // raises only the matrix handed to mEdit.create: a hit at height 10 and a measure of 2 give
    // 12.
    object->setAbsoluteTransformation(transformation);
    // Its lowest point rests on the hit.
    if (drop)
        transformation.at(3).y += maxAlongAxis(object, Vec3(0, -1, 0));
    // Creation comes before the random changes, which go through the same mEdit and need the
    // object in its place.
    mEdit.create(object, transformation);
    if (parameters.randomize)
        randObject(mEdit, object, parameters);
    selection.clear();
    selection.push_back(object);
}

void CreationModifier::render(SelectionList&, fx::IFont* font, rend::IRenderView* view) {
    if (!font || !view || !rend::renderer)
        return;
    unsigned int x = 0, y = 0, width = 0, height = 0;
    rend::renderer->getViewport(x, y, width, height);
    // The font belongs to the caller, so its colour is put back once the list is drawn.
    const rend::Color32 saved = font->getColor();
    font->setColor(rend::Color32::fromArgb(kRecentColour));
    int entry = 0;
    for (const std::string& name : recentTemplates()) {
        if (entry >= mShown)
            break;
        char line[300];
        // Longer names are cut to fit the buffer. Entry 2 reads "F3: name" and is drawn at height
        // 64, 150 units in from the viewport's right edge.
        std::snprintf(line, sizeof line, "F%d: %s", entry + 1, name.c_str());
        font->draw(float(width) - 150.0f, 40.0f + 12.0f * float(entry), line);
        ++entry;
    }
    font->setColor(saved);
}

void CreationModifier::onKeyUp(unsigned int key, SelectionList&, rend::IRenderView*) {
    // Lower keys must be refused before the subtraction, which is unsigned and would wrap to a
    // huge index. Key 1003 gives index 2, the line marked F3.
    if (key < 1001 || !world::objectTemplateManager)
        return;
    const std::list<std::string>& recent = recentTemplates();
    const unsigned int index = key - 1001;
    if (index >= recent.size())
        return;
    world::objectTemplateManager->setActiveObjectTemplate(templateNamed(*std::next(recent.begin(), index)));
}

// ---- Delete

void ExistenceModifier::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList& selection,
    rend::IRenderView* view) {
    if (Vec3 start, end; pressSegment(button, view, start, end))
        destroyObject(start, end, selection, view);
}

void ExistenceModifier::destroyObject(const Vec3& start, const Vec3& end, SelectionList& selection,
    rend::IRenderView* view) {
    world::IObject* hit = rayObjectIntersection(start, end, view);
    if (!hit || keepsWhatAPlayerIsIn(hit, "Delete"))
        return;
    // Must precede the destruction, while the pointer in the list still names a live object.
    selection.remove(hit);
    mEdit.destroy(hit);
}

// ---- Replace

void TemplateModifier::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList& selection,
    rend::IRenderView* view) {
    if (Vec3 start, end; pressSegment(button, view, start, end))
        replaceObject(start, end, selection, view);
}

void TemplateModifier::replaceObject(const Vec3& start, const Vec3& end, SelectionList& selection,
    rend::IRenderView* view) {
    world::IObject* hit = rayObjectIntersection(start, end, view);
    if (hit && keepsWhatAPlayerIsIn(hit, "Replace"))
        return;
    // The replacement is made before the old object is touched, so a missing active template or a
    // failed creation leaves the scene and the selection as they were.
    world::IObjectTemplate* objectTemplate = hit ? activeTemplate() : nullptr;
    world::IObject* made = objectTemplate ? objectTemplate->createObject() : nullptr;
    if (!made)
        return;
    // The scale carries over only when both objects have scaleable geometry; otherwise the new one
    // keeps the scale it was made with.
    geom::IScaleable* oldScale = scaleableGeometry(hit);
    if (geom::IScaleable* newScale = oldScale ? scaleableGeometry(made) : nullptr)
        newScale->setScale(oldScale->getScale());
    // The old object supplies the transformation here, so it has to be destroyed last.
    mEdit.create(made, hit->getAbsoluteTransformation());
    selection.remove(hit);
    // The new object is selected even if the old one was not; other selected objects stay, behind
    // it.
    selection.push_front(made);
    mEdit.destroy(hit);
}

// ---- Link

void LinkModifier::create() {
    ClickModifier::create();
    reset();
    createLinkVB();
}

void LinkModifier::createLinkVB() {
    // Each square lists five corners for its four sides: a line strip closes only when the first
    // corner is repeated. Block 0 marks the first pick and block 1 the second.
    std::vector<GizmoShape> squares(2);
    const unsigned int colours[2] = {kFirstMarker, kSecondMarker};
    for (int i = 0; i < 2; ++i)
        for (const Vec3& corner : {Vec3(1, 1, 0), Vec3(-1, 1, 0), Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0)})
            squares[i].push_back({corner, rend::Color32::fromArgb(colours[i])});
    const std::vector<rend::IVertexBlock*> blocks = buildVertexBlocks(squares);
    mMarkers[0] = blocks[0];
    mMarkers[1] = blocks[1];
}

void LinkModifier::destroy() {
    std::vector<rend::IVertexBlock*> blocks{mMarkers[0], mMarkers[1]};
    releaseVertexBlocks(blocks);
    // The release worked through a local vector, so the members are cleared here to keep no
    // pointer to a released block.
    mMarkers[0] = mMarkers[1] = nullptr;
}

void LinkModifier::reset() { mFirst = mSecond = 0; }

world::IObject* LinkModifier::firstPick() const { return liveObject(mFirst); }
world::IObject* LinkModifier::secondPick() const { return liveObject(mSecond); }

void LinkModifier::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList&, rend::IRenderView* view) {
    Vec3 start, end;
    if (!pressSegment(button, view, start, end))
        return;
    world::IObject* hit = rayObjectIntersection(start, end, view);
    const unsigned int id = hit ? hit->mId : 0;
    // A first pick that no longer resolves counts as empty, so this click refills it instead of
    // becoming the second. A click on nothing stores 0, which leaves that slot empty.
    if (!firstPick())
        mFirst = id;
    else
        mSecond = id;
    createParentChildLink();
}

void LinkModifier::createParentChildLink() {
    world::IObject* child = firstPick();
    world::IObject* parent = secondPick();
    // A pick that went away is forgotten.
    mFirst = child ? mFirst : 0;
    mSecond = parent ? mSecond : 0;
    if (!child || !parent)
        return;
    // Clicking the same object twice cannot link it to itself; the first pick stays and waits for
    // another parent.
    if (child == parent) {
        mSecond = 0;
        return;
    }
    world::ICompositeObject* childPart = world::getCompositeObject(child);
    world::ICompositeObject* parentPart = world::getCompositeObject(parent);
    if (!childPart || !parentPart)
        return;
    mEdit.link(childPart, parentPart);
    // With both picks cleared, the next click starts a new pair.
    reset();
}

void LinkModifier::render(SelectionList&, fx::IFont*, rend::IRenderView* view) {
    renderMarker(secondPick(), view, true);
    renderMarker(firstPick(), view, false);
}

void LinkModifier::renderMarker(world::IObject* object, rend::IRenderView* view, bool second) {
    if (!object || !view || !rend::renderStates)
        return;
    rend::renderStates->push();
    // The added 0.05 keeps the size above zero for an object whose bounding radius is 0.
    rend::renderStates->setTransform(D3DTS_WORLD,
        cameraFacingMatrix(view, object->getBoundingRadius() + 0.05f, object->getAbsolutePosition()));
    drawVertexBlock(mMarkers[second ? 1 : 0], rend::BP_LINESTRIP);
    rend::renderStates->pop();
}

// ---- Test

void TestModifier::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList&, rend::IRenderView* view) {
    Vec3 start, end;
    pressSegment(button, view, start, end);  // the pointer's point, for nothing yet
}

}  // namespace quor::tal2::tool
