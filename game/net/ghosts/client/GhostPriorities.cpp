// The game application's debug drawing of a listen server's ghosts: each scoped ghost's priority as text at
// its object on the screen.
#include "core/StringHelpers.h"
#include "fx/api/IFont.h"
#include "game/net/ghosts/GhostPriorities.h"
#include "game/net/ghosts/GhostTable.h"
#include "io/api/INetworkManager.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "world/api/IObject.h"
#include "world/object/ObjectTree.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr float kMaxDistance = 400.0f;
constexpr float kTinyDistance = 1.0f / 8388608.0f;

// The position on the screen in pixels through the main view; false without a view or a renderer, or for a
// point behind the eye.
bool projectToScreen(const Vec3& position, float& x, float& y) {
    if (!rend::renderView || !rend::renderer)
        return false;
    Vec3 seen;
    rend::renderView->getViewMatrix().transformVec(position, seen);
    const Mat4& projection = rend::renderView->getProjectionMatrix();
    float clip[4];
    for (int column = 0; column < 4; ++column)
        clip[column] = seen.x * projection(0, column) + seen.y * projection(1, column) +
                       seen.z * projection(2, column) + projection(3, column);
    if (seen.z <= 0.0f || !(clip[3] > 0.0f))
        return false;
    unsigned int left = 0, top = 0, width = 0, height = 0;
    rend::renderer->getViewport(left, top, width, height);
    x = static_cast<float>(left) + (clip[0] / clip[3] + 1.0f) * 0.5f * static_cast<float>(width);
    y = static_cast<float>(top) + (1.0f - clip[1] / clip[3]) * 0.5f * static_cast<float>(height);
    return true;
}

}  // namespace

void drawGhostPriorities(const GhostTable& ghosts, fx::IFont* font, Mat4& camera, float minCosine) {
    if (!font || !io::networkManager)
        return;
    const Vec3 eye = camera.at(3);
    const Vec3 forward = camera.at(2);
    // A point that cannot be projected ends the drawing: the view is gone.
    bool drawing = true;
    ghosts.forEach([&](const GhostObject& ghost) {
        if (!drawing || ghosts.isStatic(ghost) || !ghosts.inScope(ghost))
            return;
        world::IObject* object = io::networkManager->getObject(ghost.mNetworkId);
        if (!object || world::getRootParent(object) != object)
            return;
        const Vec3 position = object->getAbsolutePosition();
        const Vec3 toObject = position - eye;
        float distance = toObject.getMagnitude();
        if (distance > kMaxDistance)
            return;
        if (distance < kTinyDistance)
            distance = 0.001f;
        if (forward.dot(toObject) / distance < minCosine)
            return;
        float x = 0.0f, y = 0.0f;
        drawing = projectToScreen(position, x, y);
        if (drawing)
            font->draw(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)),
                formatString("ghost %d Prio: %f PrioBoost: %f sent:%d", ghost.mNetworkId, ghosts.priority(ghost),
                    ghosts.boost(ghost), ghost.mTimesSent));
    });
}

}  // namespace quor::gw
