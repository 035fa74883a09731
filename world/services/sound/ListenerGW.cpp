/*
 * Passes the local player's camera and three stored factors on to the device's 3D listener. The
 * factors live in statics, so they can be set before the listener exists; init sends them once it
 * is initialised. Position, velocity and orientation are set by updatePosition, and updateBuffers
 * then commits them, so it belongs after it in a sound update.
 */
#include "world/services/sound/ListenerGW.h"

#include "core/Matrix4.h"
#include "sound/api/IListener3d.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

using tarn::IListener3d;

float ListenerGW::m_fDopplerFactor = 1.0f;
float ListenerGW::m_fRollOffFactor = 1.0f;
float ListenerGW::m_fDistanceFactor = 1.0f;
Vec3 ListenerGW::m_speed(0, 0, 0);

bool ListenerGW::init() {
    if (!IListener3d::create())
        return false;
    if (!IListener3d::m_listener->initialize()) {
        IListener3d::release();
        return false;
    }
    // Setters called before this point only stored their values; here those values reach the
    // device.
    IListener3d::m_listener->setDistanceFactor(m_fDistanceFactor);
    IListener3d::m_listener->setRollOffFactor(m_fRollOffFactor);
    IListener3d::m_listener->setDopplerFactor(m_fDopplerFactor);
    return true;
}

void ListenerGW::release() { IListener3d::release(); }

void ListenerGW::updateBuffers() {
    if (IListener3d::m_listener)
        IListener3d::m_listener->update();
}

void ListenerGW::setRolloffFactor(float factor) {
    // Compared with the stored value, which is kept up to date even without a listener, so a
    // repeated value costs no device call.
    if (factor == m_fRollOffFactor)
        return;
    m_fRollOffFactor = factor;
    if (IListener3d::m_listener)
        IListener3d::m_listener->setRollOffFactor(factor);
}

void ListenerGW::setDistanceFactor(float factor) {
    if (factor == m_fDistanceFactor)
        return;
    m_fDistanceFactor = factor;
    if (IListener3d::m_listener)
        IListener3d::m_listener->setDistanceFactor(factor);
}

void ListenerGW::setDopplerFactor(float factor) {
    if (factor == m_fDopplerFactor)
        return;
    m_fDopplerFactor = factor;
    if (IListener3d::m_listener)
        IListener3d::m_listener->setDopplerFactor(factor);
}

void ListenerGW::updatePosition() {
    IListener3d* listener = IListener3d::m_listener;
    if (!listener || !playerManager)
        return;
    IPlayer* player = playerManager->getLocalHumanPlayer();
    ICameraObject* camera = player ? player->getCamera() : nullptr;
    if (!camera)
        return;
    Mat4 transformation;
    transformation.setIdentity();
    camera->getTransformation(0.0f, transformation);
    // A fly-by camera counts as standing still, so its own movement adds no Doppler shift.
    if (camera->getViewMode() == CVMFlyBy) {
        m_speed = Vec3(0, 0, 0);
    } else if (auto* object = static_cast<IObject*>(camera->queryInterface(IID_IObject))) {
        // The speed comes from the root of the object tree the camera belongs to. A root without a
        // physics node counts as still, while a camera with no object or root leaves the last
        // speed in place.
        if (IObject* root = getRootParent(object)) {
            IPhysicsNode* node = root->getPhysicsNode();
            m_speed = node ? node->getPositionalSpeed() : Vec3(0, 0, 0);
        }
    }
    // The matrix holds the position at index 3, the front vector at 2 and the top vector at 1.
    const Vec3 position = transformation.at(3);
    Vec3 front = transformation.at(2);
    const Vec3 top = transformation.at(1);
    // Only an exactly null vector is replaced, giving (0.1, 0, 0); a very short one passes
    // unchanged.
    if (front.x == 0.0f && front.y == 0.0f && front.z == 0.0f)
        front.x = 0.1f;  // the device must never get a null front vector
    listener->setPosition(position);
    listener->setVelocity(m_speed);
    listener->setOrientation(front, top);
}

}  // namespace quor::tal2::world
