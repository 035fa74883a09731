/*
 * Declares a module that lists its classes through getClassList, offers no singletons and needs no
 * setup, so init and close simply succeed.
 */
#pragma once
// The video texture handler's class.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class TextureBinkModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~TextureBinkModule() override = default;
};

}  // namespace quor::tal2::rend
