#include "game/rules/spawn/GWSpawnPointTemplate.h"

#include "core/Debug.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "world/object/ScriptText.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kLargestGroup = 127;

}  // namespace

world::IObject* GWSpawnPointTemplate::createObject() {
    if (mGroup == -1)
        debugError() << "No SpawnGroup set";
    if (mGroup > kLargestGroup)
        debugError() << "Spawngroup to big " << getName();
    world::IObject* made = TemplateKind::createObject();
    if (!made)
        debugError() << "mem err";
    return made;
}

bool GWSpawnPointTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    world::ScriptLines lines;
    lines.add("setSpawnRotation", mSpawnRotation);
    lines.add("setSpawnPositionOffset", mSpawnPositionOffset);
    lines.add("setSpawnPreventionDelay", mSpawnPreventionDelay);
    lines.add("setSpawnId", mSpawnId);
    lines.add("setGroup", mGroup);
    lines.add("setEnterOnSpawn", mEnterOnSpawn);
    lines.add("setAIEnterOnSpawn", mAIEnterOnSpawn);
    lines.add("setSpawnAsParaTroper", mSpawnAsParaTroper);
    return lines.writeTo(stream);
}

}  // namespace quor::gw
