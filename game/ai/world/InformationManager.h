#pragma once
// The table of information records behind their handles: 65535 slots, each handle its slot's generation
// (high 16 bits) and slot number (low 16 bits). The manager owns the records still in its slots.
//
// An AI reset makes a new manager while world objects keep their AI objects and handles. So that no old
// handle reaches a new record, a manager starts from the generations its predecessor left, each advanced by
// one, and its reset advances them as well.
#include "core/RefCounted.h"
#include "core/SpHandlePool.h"
#include "game/ai/api/AISingletons.h"

#include <memory>

namespace quor::gw::ai {

class Information;

inline constexpr unsigned int CID_InformationManager = 9990030;

class InformationManager final : public quor::tal2::RefCounted<IInformationManager> {
public:
    static constexpr int kSlots = 65535;
    using Pool = quor::tal2::SpHandlePool<Information, kSlots>;

    InformationManager();
    ~InformationManager() override;
    InformationManager(const InformationManager&) = delete;
    InformationManager& operator=(const InformationManager&) = delete;
    // The class factory of CID_InformationManager.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);
    // Forgets the generations the last manager left, for a start where no handle of it is held any more.
    static void forgetRetiredGenerations();

    Information* lookUp(unsigned int handle) const { return mPool->lookUp(handle); }
    // The new handle, or 0 when every slot is taken.
    unsigned int insert(Information* record) { return mPool->insertObject(record); }
    // Frees the slot of a valid handle; the caller deletes the record.
    void remove(unsigned int handle) { mPool->removeHandle(handle); }
    // Puts the record into the slot a held handle still reserves; false when the slot is no longer its.
    bool store(unsigned int handle, Information* record) { return mPool->replaceObject(handle, record); }
    // Every slot free at its next generation; the records still held are deleted.
    void reset();

    IInformation* getInformation(unsigned int handle) override;

private:
    void deleteRecords();

    std::unique_ptr<Pool> mPool;
};

// The record of a handle in the current manager; null without one.
Information* lookUpInformation(unsigned int handle);

}  // namespace quor::gw::ai
