#pragma once
// The one render context geometries draw into a shadow texture with: it tells them to draw their shadow form
// and replaces no shader.
#include "core/RefCounted.h"
#include "rend/api/IRenderView.h"

namespace quor::tal2::fx {

class ShadowContext final : public RefCounted<rend::IShadowRenderContext> {
public:
    unsigned int getType() override { return rend::IID_IShadowRenderContext; }
    rend::IShader* getShader(IBase*, const std::string&, rend::IShader*) override { return nullptr; }
};

}  // namespace quor::tal2::fx
