// Out of line, so that the fake's vtable, virtual bodies and constructor are compiled here once, not in every
// test batch that makes one.
#include "tests/fakes/FakeEngineHosts.h"

#include "io/api/INetworkManager.h"
#include "world/api/IObject.h"

#include <sstream>

namespace tarvos::test {

// The log is held by reference and must outlive the fake. The slot members are declared last, so
// they are constructed after the settings and destroyed before them.
FakeEngineHosts::FakeEngineHosts(CallLog& log) : log(log) {}

FakeEngineHosts::~FakeEngineHosts() = default;

FakeEngineHosts::IObject* FakeEngineHosts::spawnEffect(const IObjectTemplate* effect, const quor::tal2::Pos3& position,
    const quor::tal2::Vec3& angles) {
    std::ostringstream line;
    line << "game.spawnEffect " << (effect ? effect->getName() : std::string("null")) << " " << position << " "
         << angles;
    // Logged before makeSpawned runs, so lines that callback adds come after this one. A null
    // effect is logged as "null" and still passed on.
    log.push_back(line.str());
    return makeSpawned ? makeSpawned(effect, position, angles) : nullptr;
}

FakeEngineHosts::IObject* FakeEngineHosts::spawnObject(const IObjectTemplate* objectTemplate,
    const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) {
    std::ostringstream line;
    line << "game.spawnObject " << (objectTemplate ? objectTemplate->getName() : std::string("null")) << " " << position
         << " " << rotation;
    log.push_back(line.str());
    // The same callback serves effects and objects; only the log line tells the two calls apart.
    return makeSpawned ? makeSpawned(objectTemplate, position, rotation) : nullptr;
}

void FakeEngineHosts::destroyObject(IObject* object) {
    // The name is taken before destroy() is called, while the object is still sure to be there.
    log.push_back("game.destroyObject " + (object ? object->getName() : std::string("null")));
    if (object)
        object->destroy();
}

void FakeEngineHosts::disablePhysics(IObject* object, bool includeControlObjects) {
    log.push_back("game.disablePhysics " + (object ? object->getName() : std::string("null")) +
                  (includeControlObjects ? " 1" : " 0"));
}

std::optional<float> FakeEngineHosts::getDamage(IObject* object) {
    // A lookup with find adds no entry: an unlisted object gives nullopt, while one listed with 0
    // gives 0.
    const auto found = damage.find(object);
    return found == damage.end() ? std::nullopt : std::optional<float>(found->second);
}

std::string FakeEngineHosts::ghostName(const Descriptor* descriptor) {
    return descriptor ? std::to_string(descriptor->mNetworkId) : "null";
}

}  // namespace tarvos::test
