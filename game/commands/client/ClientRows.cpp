// The game's rows on its game client: the connection with its defaults, prediction and sleeping physics, the
// command rate, the network client's statistics and remote commands; and the render setup's prediction
// status.
#include "game/api/IGameClient.h"
#include "game/api/IRenderSetup.h"
#include "game/app/Setup.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

namespace {

IRenderSetup* appRenderSetup() {
    Setup* s = application();
    return s ? s->parts().renderSetup() : nullptr;
}

}  // namespace

std::vector<ConsoleRow> clientConnectionFormRows() {
    return {
        // Found only while the application object's connectToServer is not active.
        gameMethod<IGameClient>("connectToServer", &IGameClient::connectToServer, 14567, std::string(), 5.0f)
            .returnType("ConnectResult"),
        gameProperty<IGameClient>("clientsidePrediction", &IGameClient::getClientsidePrediction,
            &IGameClient::setClientsidePrediction),
        gameProperty<IGameClient>("clientsideSleepingPhysics", &IGameClient::getClientsideSleepingPhysics,
            &IGameClient::setClientsideSleepingPhysics),
        gameProperty<IGameClient>("clientsideSleepingPhysicsDist", &IGameClient::getClientsideSleepingPhysicsDist,
            &IGameClient::setClientsideSleepingPhysicsDist),
        gameProperty<IGameClient>("commandRate", &IGameClient::getCommandRate, &IGameClient::setCommandRate),
    };
}

std::vector<ConsoleRow> clientStatsFormRows() {
    return {
        gameProperty<IGameClient>("networkStatsGatheringEnabled", &IGameClient::getNetworkStatsGatheringEnabled,
            &IGameClient::setNetworkStatsGatheringEnabled),
    };
}

std::vector<ConsoleRow> remoteCommandFormRows() {
    return {gameMethod<IGameClient>("execRemoteCommand", &IGameClient::execRemoteCommand).returnType("bool")};
}

std::vector<ConsoleRow> predictionStatusFormRows() {
    return {
        property("showClientPredictionStatus", on(appRenderSetup, &IRenderSetup::getShowClientPredictionStatus),
            on(appRenderSetup, &IRenderSetup::setShowClientPredictionStatus))
            .dynamic(),
    };
}

}  // namespace quor::gw::commands
