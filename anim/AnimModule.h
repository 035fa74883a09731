#pragma once
// The animation module: at start it registers the animation state machine's console commands, creates
// the skeleton memory pools and defines the console constants c_True, c_False, c_AsmLooping and
// c_AsmPlayOnce; at close it discards the animation state machine and drops the pools. It has no classes
// and no singletons.
#include "core/ModuleBase.h"

namespace quor::tal2::animationTools {

class AnimModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~AnimModule() override = default;
};

}  // namespace quor::tal2::animationTools
