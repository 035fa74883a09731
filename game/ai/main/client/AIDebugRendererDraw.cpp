// The game's debug renderer queues, expires, draws and prints.
#include "fx/api/IFont.h"
#include "game/ai/main/AIDebugRenderer.h"
#include "game/ai/main/LocalCamera.h"
#include "game/ai/render/AIRenderUtil.h"
#include "rend/api/Color32.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/TransformUtil.h"

#include <limits>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// An item goes once its age exceeds its lifetime: with a lifetime of 2 it is still kept at age 2
// and removed after that. With keepUndrawnStrips, a lifetime of exactly 0 means not drawn yet, and
// such an item stays however old it is.
template <class T>
void expire(std::list<T>& items, float (*now)(), bool keepUndrawnStrips) {
    items.remove_if([&](const T& item) {
        if (keepUndrawnStrips && item.lifetime == 0.0f)
            return false;
        return item.lifetime < now() - item.created;
    });
}

}  // namespace

// Without the renderer factory both drawers are null, which draw tests before each use.
void AIDebugRenderer::makeDrawers() {
    mLineDrawer.reset(rend::debugRenderers ? rend::debugRenderers->createLineRenderer(64, true) : nullptr);
    mCircleDrawer.reset(rend::debugRenderers ? rend::debugRenderers->createCircleRenderer(16, true) : nullptr);
}

void AIDebugRenderer::renderLine(const Vec3& from, const Vec3& to, unsigned int colour, float lifetime) {
    if (mEnabled)
        mLines.push_back(Line{{colour, lifetime, now()}, from, to});
}

void AIDebugRenderer::renderSphereOutline(const Vec3& centre, float radius, unsigned int colour, float lifetime) {
    if (mEnabled)
        mOutlines.push_back(Outline{{colour, lifetime, now()}, centre, radius});
}

void AIDebugRenderer::renderAreaLineStrip(const std::list<Pos3>& points, unsigned int colour, float halfWidth,
    float lifetime) {
    if (mEnabled)
        mStrips.push_back(Strip{{colour, lifetime, now()}, points, halfWidth});
}

void AIDebugRenderer::renderText(const Vec3& position, const std::string& text, unsigned int colour, float lifetime) {
    if (mEnabled)
        mTexts.push_back(Text{{colour, lifetime, now()}, position, text});
}

// While the renderer is off nothing is removed, but the creation times stand, so overdue items go
// at the first update after it is on again.
void AIDebugRenderer::update() {
    if (!mEnabled)
        return;
    expire(mLines, &now, false);
    expire(mStrips, &now, true);
    expire(mOutlines, &now, false);
    expire(mTexts, &now, false);
}

void AIDebugRenderer::draw() {
    world::IObject* viewer = mEnabled ? localCameraObject() : nullptr;
    if (!viewer)
        return;
    // The viewer's row 2 serves as the axis of every circle, so an outline faces the camera and
    // looks like a sphere's edge from any side.
    const Vec3 axis = viewer->getAbsoluteTransformation().at(2);
    for (const Line& line : mLines)
        if (mLineDrawer)
            mLineDrawer->draw(line.from, line.to, line.colour);
    for (Strip& strip : mStrips) {
        AIRenderUtil::renderAreaLine(strip.points, strip.colour, strip.halfWidth);
        // A strip with lifetime 0 is drawn at least once. The lowest float then marks it as drawn:
        // it is no longer 0 and is below any age, so the next update removes it.
        if (strip.lifetime == 0.0f)
            strip.lifetime = -std::numeric_limits<float>::max();
    }
    for (const Outline& outline : mOutlines)
        if (mCircleDrawer)
            mCircleDrawer->draw(axis, outline.centre, outline.radius, outline.colour);
}

void AIDebugRenderer::render(fx::IFont* font, fx::IFont*) {
    if (!mEnabled || !font)
        return;
    for (const Text& text : mTexts) {
        Vec3 screen;
        // A text whose position can't be converted to the screen is skipped for this pass but
        // stays queued until its lifetime ends.
        if (!rend::TransformUtil::convertWorldPosToScreenPos(text.position, screen, rend::renderView))
            continue;
        font->setColor(rend::Color32::fromArgb(text.colour));
        font->draw(screen.x, screen.y, text.text);
    }
}

}  // namespace quor::gw::ai
