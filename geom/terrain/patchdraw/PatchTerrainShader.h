#pragma once
// The water's render shader, made by the patch shader builder. Its passes follow the builder's render
// method, not the shader: 0 ("Mask") two water layers then a specular pass, 1 ("Single") the two layers,
// 2 ("Water") one layer. Every state goes through the render-state stack that the builder's drawing
// bracket pushed and pops. Not in the server build.
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "rend/api/IShader.h"

namespace quor::tal2::rend {
class IRenderStates;
}

namespace quor::tal2::geom {

class PatchShaderBuilder;

class PatchTerrainShader final : public RefCounted<rend::IShader> {
public:
    // Holds a reference to the builder.
    explicit PatchTerrainShader(PatchShaderBuilder& builder);

    int getPassCount() override;
    bool beginPass(int pass) override;
    // The builder's endDrawMesh restores what the passes set.
    void endPass(int) override {}
    bool isTransparent() override { return false; }
    bool isLoaded() override { return true; }
    bool load() override { return true; }

    // The world transform of the geometry drawn next.
    static void setWorldMatrix(const Mat4& matrix);
    // The builder going away first: the shader no longer leaves its list.
    void detach() { mBuilder = nullptr; }

private:
    ~PatchTerrainShader() override;
    void twoLayerPass(rend::IRenderStates& states, bool atiFix);
    void specularPass(rend::IRenderStates& states, bool atiFix);
    void singleLayerPass(rend::IRenderStates& states);

    PatchShaderBuilder* mBuilder;
};

}  // namespace quor::tal2::geom
