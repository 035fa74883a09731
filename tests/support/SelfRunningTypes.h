#pragma once
// What every level's AI scripts must do before a bot's plan runs, since a fresh plan interpreter runs
// nothing: activate, at full detail (and so at the lower levels), the statement types whose own code is
// their whole behaviour. Reset controls (13) is not among them: its vehicle entries do the work.
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/plan/BAPInterpreter.h"

namespace tarvos::test {

inline constexpr quor::gw::ai::BAPStatementType kSelfRunningTypes[] = {quor::gw::ai::BAPSTParallel,
    quor::gw::ai::BAPSTSerial, quor::gw::ai::BAPSTPlanEnd, quor::gw::ai::BAPSTIf, quor::gw::ai::BAPSTWait,
    quor::gw::ai::BAPSTWhile, quor::gw::ai::BAPSTInfoWrapper, quor::gw::ai::BAPSTAimingWrapper,
    quor::gw::ai::BAPSTFinishedWrapper, quor::gw::ai::BAPSTWeaponWrapper, quor::gw::ai::BAPSTUpdateVehicle,
    quor::gw::ai::BAPSTChangeWeapon, quor::gw::ai::BAPSTICChangeVehicle, quor::gw::ai::BAPSTICScout,
    quor::gw::ai::BAPSTICTurnLock, quor::gw::ai::BAPSTEvaluate, quor::gw::ai::BAPSTNotifyBot};

// Through the settings, as the scripts do (the vehicle type's interpreter is made on the way).
inline void activateSelfRunningTypes(quor::gw::ai::IAISettingsModifier& settings, int vehicle) {
    for (quor::gw::ai::BAPStatementType type : kSelfRunningTypes)
        settings.activateDefaultInterpreter(vehicle, type, quor::gw::ai::BLLFull);
}

// On an interpreter of a test's own.
inline void activateSelfRunningTypes(quor::gw::ai::BAPInterpreter& interpreter) {
    for (quor::gw::ai::BAPStatementType type : kSelfRunningTypes)
        interpreter.activateEntry(type, quor::gw::ai::BLLFull);
}

}  // namespace tarvos::test
