#pragma once
// The device shaders by name. A request shares the shader of that name ("/" delimiters, case-blind) or
// loads its compiled file (name.vso or name.pso; a few known names carry a built-in program instead of the
// file's bytes), makes the device shader and watches the source for changes. A shader's last release deletes
// its device shader and forgets the name. Without a device shaders are made with handle 0.
#include "core/RefCounted.h"
#include "core/StringHelpers.h"
#include "io/api/IFileChangeManager.h"
#include "rend/dx8/DX8Shaders.h"

#include <map>
#include <string>

class IDirect3DDevice8;

namespace quor::tal2::rend {

// Device shaders made and not yet deleted, for the statistics.
extern int g_d3dVertexShaderCount;
extern int g_d3dPixelShaderCount;

enum ShaderType : int { kPixelShader = 0, kVertexShader = 1 };

class DX8ShaderManager final : public RefCounted<io::IFileChangeListener> {
public:
    DX8ShaderManager();
    ~DX8ShaderManager() override;

    // With one reference for the caller, or null.
    DX8VertexShader* createVertexShader(const std::string& name, const std::vector<unsigned int>& formats);
    DX8PixelShader* createPixelShader(const std::string& name);
    void remove(DX8VertexShader* shader);
    void remove(DX8PixelShader* shader);
    void onFileChange(const std::string& path, unsigned long userValue) override;

    bool loadShader(const std::string& name, ShaderWords& code, ShaderType type);
    bool loadFile(const std::string& compiledFile, ShaderWords& code);
    // No assembler runs on this platform: always false.
    bool compileShader(const std::string& name, ShaderType type);
    static void buildDeclaration(const std::vector<unsigned int>& formats, ShaderWords& tokens);
    static void buildSingleStreamDeclaration(unsigned int format, ShaderWords& tokens);
    void reloadVertexShader(const std::string& name);
    void reloadPixelShader(const std::string& name);

private:
    // The device vertex shader of the declaration and (for a named one) its program; false on refusal.
    bool makeVertexShader(const std::string& name, const ShaderWords& declaration, std::uint32_t& handle,
        ShaderWords& code);
    bool makePixelShader(const std::string& name, std::uint32_t& handle, ShaderWords& code);
    unsigned int vertexShaderUsage() const;
    void watch(const std::string& sourceFile);
    void unwatch(const std::string& sourceFile);

    std::map<std::string, DX8VertexShader*, NoCaseStringCompare> mVertexShaders;
    std::map<std::string, DX8PixelShader*, NoCaseStringCompare> mPixelShaders;
    IDirect3DDevice8* mDevice = nullptr;
};

}  // namespace quor::tal2::rend
