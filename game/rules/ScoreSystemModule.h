#pragma once
// The score system module: offers the score manager to the class registry and registers the scoreManager
// commands. The manager itself is made by the application right after the modules start
// (setScoreManager).
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

const ConsoleTable& scoreManagerCommands();

class ScoreSystemModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~ScoreSystemModule() override = default;
};

}  // namespace quor::tal2::world
