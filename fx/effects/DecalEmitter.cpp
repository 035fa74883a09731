#include "fx/effects/DecalEmitter.h"

#include "io/file/System.h"

namespace quor::tal2::world {

namespace {

fx::DecalVertex corner(const Vec3& at, float u, float v) {
    return {at.x, at.y, at.z, rend::Color32(255, 255, 255, 255), u, v};
}

}  // namespace

void DecalEmitter::addDecal(const Vec3& position, const Vec3& normal, int kind) {
    Decal& decal = mDecals.size() >= kMaxDecals ? mDecals.front() : mDecals.emplace_back();
    const Vec3& n = normal;
    // Right: up cross the normal; up: the normal cross right. Neither is normalised.
    const Vec3 r(n.z, 0.0f, -n.x);
    const Vec3 u(-n.x * n.y, n.z * n.z + n.x * n.x, -n.y * n.z);
    decal.corners[0] = corner(position + u + r, 0.0f, 0.0f);
    decal.corners[1] = corner(position + u - r, 0.0f, 1.0f);
    decal.corners[2] = corner(position - u - r, 1.0f, 0.0f);
    decal.corners[3] = corner(position + u - r, 1.0f, 1.0f);
    decal.kind = kind;
    decal.time = static_cast<float>(io::exactTime());
}

IBase* DecalManager::create(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    IDecalManager* const current = decalManager;
    SmartPtr<DecalManager> manager(new DecalManager());
    IBase* answer = manager->queryInterface(iid);
    if (!answer) {
        // A refused creation leaves the current manager current.
        manager.reset();
        decalManager = current;
        return nullptr;
    }
    answer->addRef();
    return answer;
}

DecalManager::~DecalManager() {
    if (decalManager == this)
        decalManager = nullptr;
}

IDecalEmitter* DecalManager::createEmitter() {
    // One reference for the list, one for the caller (who attaches it to its owner).
    SmartPtr<DecalEmitter> emitter(new DecalEmitter());
    mEmitters.push_back(emitter);
    return emitter.detach();
}

}  // namespace quor::tal2::world
