/*
 * Owns the pool of information records and resolves handles to them. Each slot carries a
 * generation, which is advanced on reset and carried from a destroyed manager to the next, so that
 * a slot does not resume with the number it had before. Lookups go through informationManagerImpl,
 * which turns the global interface pointer into this class.
 */
#include "game/ai/world/InformationManager.h"

#include "core/IModule.h"
#include "game/ai/world/Information.h"

#include <vector>

namespace quor::gw::ai {

namespace {

// The generations the last manager left behind; empty before the first one goes.
std::vector<uint16_t>& retiredGenerations() {
    // The static outlives every manager, which is how the numbers pass from one to the next.
    static std::vector<uint16_t> generations;
    return generations;
}

// The newest manager: the slot nearly always holds it, and the bots ask for it every tick.
InformationManager* sNewest = nullptr;

}  // namespace

InformationManager::InformationManager() : mPool(new Pool()) {
    sNewest = this;
    const std::vector<uint16_t>& retired = retiredGenerations();
    // The sizes differ before any manager has been destroyed and after forgetRetiredGenerations;
    // the pool then keeps its own starting values. Otherwise a slot retired at 7 starts at 8, and
    // 65535 wraps to 0.
    if (retired.size() == static_cast<std::size_t>(kSlots))
        for (int i = 0; i < kSlots; ++i)
            mPool->setGenerationAt(i, static_cast<uint16_t>(retired[i] + 1));
}

InformationManager::~InformationManager() {
    // Destroying an older manager must not clear the pointer to a newer one.
    if (sNewest == this)
        sNewest = nullptr;
    deleteRecords();
    std::vector<uint16_t>& retired = retiredGenerations();
    retired.resize(kSlots);
    for (int i = 0; i < kSlots; ++i)
        retired[i] = mPool->generationAt(i);
}

quor::tal2::IBase* InformationManager::create(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<InformationManager>(iid, outer);
}

void InformationManager::forgetRetiredGenerations() { retiredGenerations().clear(); }

InformationManager* informationManagerImpl() {
    // The comparison spares the dynamic_cast in the usual case. The cast handles another manager
    // in the global slot and gives null if it is not of this class.
    if (sNewest && informationManager == sNewest)
        return sNewest;
    return dynamic_cast<InformationManager*>(informationManager);
}

void InformationManager::reset() {
    deleteRecords();
    for (int i = 0; i < kSlots; ++i)
        mPool->setGenerationAt(i, static_cast<uint16_t>(mPool->generationAt(i) + 1));
    mPool->reset();
}

IInformation* InformationManager::getInformation(unsigned int handle) { return lookUp(handle); }

void InformationManager::deleteRecords() {
    for (int i = 0; i < kSlots; ++i) {
        // Deleting a record also deletes its views. The slot is cleared straight away so that it
        // does not keep a dangling pointer; for an empty slot the delete does nothing.
        delete mPool->objectAt(i);
        mPool->clearObjectAt(i);
    }
}

Information* lookUpInformation(unsigned int handle) {
    InformationManager* manager = informationManagerImpl();
    return manager ? manager->lookUp(handle) : nullptr;
}

}  // namespace quor::gw::ai
