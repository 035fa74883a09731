#pragma once
// The AI module (quor::gw::ai::Module): offers the dummy object's template class to the class registry, lists
// the AI's singletons, registers the AI's console bindings and names the template class "DummyObject" at init,
// and shuts the AI down (AI.kill) or starts it over (AI.reset).
//
// Its singletons are the information records, the console facade, the four template managers, the behaviour
// manager, the settings and the smart function container (AISingletons.h, AITemplates.h, IAISettings.h): the
// class registry creates each into its slot at start-up. Each joins the module's list with its class; until
// then its slot stays empty, and kill and reset pass it by.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

class Module final : public quor::tal2::ModuleBase {
public:
    using BindingList = const quor::tal2::ConsoleObjectList& (*)();

    // bindings: the AI's console bindings in registration order (none when null); singletons: the AI's
    // singletons in the order reset makes them.
    explicit Module(BindingList bindings = nullptr,
        std::vector<quor::tal2::SingletonRegInfo> singletons = aiSingletons());

    // Class 9990003, "quor.gw.ai.DummyObject".
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>& singletons) override;
    // Registers the bindings and the template class "DummyObject"; true.
    bool init() override;
    // Unregisters the bindings; true.
    bool close() override;

    // Empties the AI's registries, deletes the module's singletons but the smart function container (the
    // console facade takes the AI main object with it) and empties their slots: "AI shut down.". Empty
    // registries and slots are passed by, so a second kill touches nothing.
    static std::string kill();
    // kill, then the singletons anew into their empty slots, and the running game is no AI level: "AI reseted.".
    std::string reset();
    // The same with the given singleton rows (the AI.reset command gives aiSingletons()).
    static std::string reset(const std::vector<quor::tal2::SingletonRegInfo>& singletons);

    // The AI's singleton rows, in the order reset makes them.
    static std::vector<quor::tal2::SingletonRegInfo> aiSingletons();

private:
    ~Module() override;
    void releasePathfindingHook();

    BindingList mBindings;
    std::vector<quor::tal2::SingletonRegInfo> mSingletons;
    bool mFilledPathfindingHook = false;
    bool mFilledEnvironmentHook = false;
};

}  // namespace quor::gw::ai
