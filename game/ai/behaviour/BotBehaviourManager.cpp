/*
 * Builds behaviours from names: create resolves the behaviour name to an id, the curve name to a
 * stored curve and the type name to a maker, then hands all of it on. The ids must have been
 * entered with setBehaviourName first, and that needs the settings' behaviour count to be set.
 * Curves are shared by pointer with the behaviours made from them, so a curve stays alive until
 * reset even when its name is given to another.
 */
#include "game/ai/behaviour/BotBehaviourManager.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/behaviour/BBCreateFunction.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/UrgeCurve.h"
#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

// The map keeps the address of each row's function and no copy, so the rows must outlive the
// manager.
BotBehaviourManager::BotBehaviourManager() {
    for (const BBCreateRow& row : bbCreateRows())
        mCreateFunctions.emplace(row.typeName, &row.function);
}

quor::tal2::IBase* BotBehaviourManager::classFactory(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<BotBehaviourManager>(iid, outer);
}

BotBehaviourManager::~BotBehaviourManager() {
    reset();
    mCreateFunctions.clear();
}

void BotBehaviourManager::setBehaviourName(int index, const std::string& name) {
    // An id the settings have no behaviour slot for could never be entered; a script that names one has
    // forgotten to raise the count first, so it is told.
    const int count = aiSettings ? aiSettings->getNBehaviours() : -1;
    // Without settings the count is -1 and every index is refused; with a count of 10, ids 0 to 9
    // pass.
    if (index < 0 || index >= count) {
        quor::tal2::debugError() << "Behaviour " << index << " (" << name
                                 << ") is not entered: aiSettings.setNBehaviours " << count << " gives ids 0 to "
                                 << count - 1;
        return;
    }
    mBehaviourNames.resize(static_cast<std::size_t>(index) + 1);
    mBehaviourNames[static_cast<std::size_t>(index)] = name;
    mBehaviourIds[name] = index;
}

std::string BotBehaviourManager::getBehaviourName(int index) {
    return index >= 0 && index < static_cast<int>(mBehaviourNames.size())
               ? mBehaviourNames[static_cast<std::size_t>(index)]
               : std::string();
}

int BotBehaviourManager::getBehaviourId(const std::string& name) {
    auto found = mBehaviourIds.find(name);
    return found == mBehaviourIds.end() ? -1 : found->second;
}

// error is written only on failure. An unknown curve name is no failure: the behaviour gets a null
// curve, which modifyUrgency reads as a factor of 1.
BotBehaviour* BotBehaviourManager::create(const std::string& behaviourName, const std::string& typeName,
    const std::string& generatorName, int group, int mask, const std::string& curveName, float* weights,
    std::string& error) {
    const int id = getBehaviourId(behaviourName);
    if (id == -1) {
        error = "Error: Behaviour '" + behaviourName + "' doesn't exist";
        return nullptr;
    }
    UrgeCurve* curve = getUrgeCurve(curveName);
    std::vector<unsigned short> list;
    // A mask of 21 gives the list 0, 2, 4. The cast to unsigned keeps the shift well defined for a
    // mask with the top bit set.
    for (unsigned short bit = 0; bit < 32; ++bit)
        if (static_cast<unsigned int>(mask) >> bit & 1u)
            list.push_back(bit);
    auto function = mCreateFunctions.find(typeName);
    if (function == mCreateFunctions.end() || !function->second->hasMaker()) {
        error = "AIConsole::constructBehaviour, internal error";
        return nullptr;
    }
    return function->second->create(id, generatorName, group, list, curve, weights);
}

// A replaced curve is put aside and not deleted, because behaviours made earlier may still hold
// its pointer.
void BotBehaviourManager::storeCurve(const std::string& name, UrgeCurve* curve) {
    if (!checkPointer(curve))
        return;
    // Indexing enters a null pointer for a new name, so a slot that is not null means an older
    // curve is being replaced.
    UrgeCurve*& slot = mCurves[name];
    if (slot)
        mReplacedCurves.push_back(slot);
    slot = curve;
}

std::string BotBehaviourManager::createUCConstant(const std::string& name, float c) {
    storeCurve(name, new (std::nothrow) UCConstant(c));
    return "UCConstant created";
}

std::string BotBehaviourManager::createUCLinear(const std::string& name, float k, float m) {
    storeCurve(name, new (std::nothrow) UCLinear(k, m));
    return "UCLinear created";
}

std::string BotBehaviourManager::createUCXInverse(const std::string& name, float a, float b, float c, float d) {
    storeCurve(name, new (std::nothrow) UCXInverse(a, b, c, d));
    return "UCXInverse created";
}

UrgeCurve* BotBehaviourManager::getUrgeCurve(const std::string& name) const {
    auto found = mCurves.find(name);
    return found == mCurves.end() ? nullptr : found->second;
}

// Behaviours made with these curves must not call modifyUrgency afterwards, as their pointers
// would dangle. The type names are left in place, so create works again once ids are named anew.
void BotBehaviourManager::reset() {
    mBehaviourIds.clear();
    for (auto& [name, curve] : mCurves)
        delete curve;
    mCurves.clear();
    for (UrgeCurve* curve : mReplacedCurves)
        delete curve;
    mReplacedCurves.clear();
    mBehaviourNames.clear();
}

}  // namespace quor::gw::ai
