#pragma once
// The module of the renderer's camera view: it registers the class of CID_RenderView, which both programs
// make views of (a player's, the server's own).
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class RenderViewModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~RenderViewModule() override = default;
};

}  // namespace quor::tal2::rend
