#pragma once
// The object module: creates the pools world objects live on and registers the world object classes.
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjectModule final : public ModuleBase {
public:
    ObjectModule() = default;

    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~ObjectModule() override = default;
};

}  // namespace quor::tal2::world
