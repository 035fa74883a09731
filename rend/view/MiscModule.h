#pragma once
// The renderer's module of small classes: the camera view (CID_RenderView), which both programs make views
// of, the server for its bots' players too, and the memory index and vertex blocks (CID_MemIndexBlock,
// CID_MemVertexBlock), which need no renderer.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class MiscModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~MiscModule() override = default;
};

}  // namespace quor::tal2::rend
