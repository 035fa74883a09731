#pragma once
// Scripts install entries per vehicle type, so an entry may be handed a statement of its type but of a
// class it cannot read (the aircraft direction move reaching a ground direction entry). Every entry reads
// its statement through this check and fails anything else: ok false, finished true.
#include "core/Debug.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

template <class T>
T* statementAs(BAPStatement* statement, const char* entry, bool& ok, bool& finished) {
    T* read = dynamic_cast<T*>(statement);
    if (!read) {
        quor::tal2::debugError() << entry << " cannot run a statement of type "
                                 << (statement ? static_cast<int>(statement->getId()) : -1);
        ok = false;
        finished = true;
    }
    return read;
}

}  // namespace quor::gw::ai
