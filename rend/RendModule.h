#pragma once
// The render module: the four render singletons (the renderer, the camera view, the texture and shader
// managers) in their globals, and the render console bindings. The "Renderer" row reads
// useNullDeviceRenderer when the registry asks for the rows.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    bool init() override;
    bool close() override;

private:
    ~Module() override = default;
};

// The render console bindings the module registers.
const ConsoleObjectList& rendCommands();

class IDX8RendererImpl;
// The renderer's device side, for the texture-list commands; null without a renderer or one without it.
IDX8RendererImpl* getDX8RendererImpl();

}  // namespace quor::tal2::rend
