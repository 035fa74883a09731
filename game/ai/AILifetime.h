#pragma once
// The AI's singletons and their shut-down and start-over (the AI.kill and AI.reset commands).
//
// Its singletons are the information records, the console facade, the four template managers, the behaviour
// manager, the settings and the smart function container (AISingletons.h, AITemplates.h, IAISettings.h): the
// class registry creates each into its slot at start-up. Each joins the AI module's list with its class; until
// then its slot stays empty, and kill and reset pass it by.
#include "core/IModule.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

// The AI's singleton rows, in the order reset makes them.
std::vector<quor::tal2::SingletonRegInfo> aiSingletons();

// Empties the AI's registries, deletes the AI's singletons but the smart function container (the console
// facade takes the AI main object with it) and empties their slots: "AI shut down.". Empty registries and slots
// are passed by, so a second kill touches nothing.
std::string killAI();
// killAI, then the singletons of the rows anew into their empty slots, and the running game is no AI level:
// "AI reseted.".
std::string resetAI(const std::vector<quor::tal2::SingletonRegInfo>& singletons);

}  // namespace quor::gw::ai
