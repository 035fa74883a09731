// A shader's compiled file, its source and the vertex declaration of its vertex formats.
#include "rend/dx8/DX8ShaderManager.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/PSL.h"
#include "rend/dx8/BuiltInPrograms.h"
#include "rend/states/RendererCalls.h"

#include <cstring>

namespace quor::tal2::rend {

namespace {

struct FileState {
    bool exists = false;
    std::uint64_t lastWrite = 0;  // 0 where the files do not tell it (loose files)
};

// A path that confine refuses counts as a missing file. Where getFileInfo knows nothing,
// fileExists still settles existence and the time stays 0.
FileState fileState(const std::string& file) {
    FileState state;
    const auto path = io::GamePath::confine(file);
    if (!io::fileManager || !path)
        return state;
    io::FileInfo info;
    if (io::fileManager->getFileInfo(*path, info)) {
        state.exists = true;
        state.lastWrite = info.mLastWriteTime;
    } else {
        state.exists = io::fileManager->fileExists(*path);
    }
    return state;
}

// One row per vertex-format flag, in declaration order: the register and the data type it feeds.
struct DeclarationRow {
    unsigned int flag;
    DWORD reg;
    DWORD type;
};

// Rows that share a register are the different sizes of one input. Their order matters: Direct3D 8
// reads a stream's elements one after another, so moving a row shifts the offsets of the data.
// Format 0x411, for example, gives three floats for register 0, three for register 3 and two for
// register 7, 32 bytes in all.
constexpr DeclarationRow kDeclarationRows[] = {
    {0x1, 0, D3DVSDT_FLOAT3},
    {0x4, 0, D3DVSDT_FLOAT4},
    {0x200000, 1, D3DVSDT_FLOAT1},
    {0x400000, 1, D3DVSDT_FLOAT2},
    {0x800000, 1, D3DVSDT_FLOAT3},
    {0x1000000, 1, D3DVSDT_FLOAT4},
    {0x20000000, 13, D3DVSDT_D3DCOLOR},
    {0x10, 3, D3DVSDT_FLOAT3},
    {0x40, 5, D3DVSDT_D3DCOLOR},
    {0x100, 6, D3DVSDT_D3DCOLOR},
    {0x200, 7, D3DVSDT_FLOAT1},
    {0x400, 7, D3DVSDT_FLOAT2},
    {0x800, 7, D3DVSDT_FLOAT3},
    {0x2000000, 7, D3DVSDT_FLOAT4},
    {0x1000, 8, D3DVSDT_FLOAT1},
    {0x2000, 8, D3DVSDT_FLOAT2},
    {0x4000, 8, D3DVSDT_FLOAT3},
    {0x4000000, 8, D3DVSDT_FLOAT4},
    {0x8000, 9, D3DVSDT_FLOAT1},
    {0x10000, 9, D3DVSDT_FLOAT2},
    {0x20000, 9, D3DVSDT_FLOAT3},
    {0x8000000, 9, D3DVSDT_FLOAT4},
    {0x40000, 10, D3DVSDT_FLOAT1},
    {0x80000, 10, D3DVSDT_FLOAT2},
    {0x100000, 10, D3DVSDT_FLOAT3},
    {0x10000000, 10, D3DVSDT_FLOAT4},
};

bool inProgramFog() {
    // Without a device the answer is false, and the built-in program is picked accordingly.
    IDirect3DDevice8* device = renderercalls::deviceOf(renderercalls::deviceSide());
    return device && needsInProgramFog(rendererFamilyOf(device), PSL::mGestaltOSVersion);
}

}  // namespace

bool DX8ShaderManager::loadShader(const std::string& name, ShaderWords& code, ShaderType type) {
    const std::string compiled = name + (type == kVertexShader ? ".vso" : ".pso");
    const std::string source = name + (type == kVertexShader ? ".vs" : ".ps");
    const FileState compiledFile = fileState(compiled);
    const FileState sourceFile = fileState(source);
    // Equal times count as up to date, so two files without known times, both 0, never ask for a
    // compile.
    const bool outdated = !compiledFile.exists || (sourceFile.exists && sourceFile.lastWrite > compiledFile.lastWrite);
    if (outdated) {
        if (!sourceFile.exists)
            return false;
        // A failed compile keeps the compiled file: it is all there is to load.
        if (!compileShader(name, type)) {
            if (!compiledFile.exists)
                return false;
            Debug(DebugType::Warning) << "Shader source " << source << " is newer than " << compiled
                                      << ", which is used as it is";
        }
    }
    return loadFile(compiled, code);
}

bool DX8ShaderManager::loadFile(const std::string& compiledFile, ShaderWords& code) {
    // A built-in program takes precedence over a file of the same name.
    if (const char* text = builtInProgram(compiledFile, inProgramFog())) {
        const std::size_t bytes = std::strlen(text) + 1;
        // The text is packed four bytes to a word together with its closing zero: 10 characters
        // make 11 bytes and 3 words, the last padded with zeros.
        code.assign((bytes + 3) / 4, 0);
        std::memcpy(code.data(), text, bytes);
        return true;
    }
    const auto path = io::GamePath::confine(compiledFile);
    if (!io::fileManager || !path)
        return false;
    SmartPtr<io::IStream> stream(io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    if (!stream)
        return false;
    const unsigned int size = stream->getAvailableBytes();
    // A word per byte, so the program is followed by zeros.
    ShaderWords words(size, 0);
    if (stream->read(words.data(), size) != size) {
        debugError() << "Shader file " << compiledFile << ": could not read its " << size << " bytes";
        return false;
    }
    // The caller's words are replaced at the very end, so a failed read leaves them as they were.
    code = std::move(words);
    return true;
}

// Nothing is compiled here, so loadShader falls back on the compiled file with a warning, or fails
// when there is none.
bool DX8ShaderManager::compileShader(const std::string&, ShaderType) { return false; }

// Appends register tokens alone; the stream and end tokens are up to the caller. Flags without a
// row in the table add nothing.
void DX8ShaderManager::buildSingleStreamDeclaration(unsigned int format, ShaderWords& tokens) {
    for (const DeclarationRow& row : kDeclarationRows)
        if (format & row.flag)
            tokens.push_back(D3DVSD_REG(row.reg, row.type));
}

// The position in formats is the stream number. Two formats give stream 0 with its registers,
// stream 1 with its registers, then the end token; an empty list gives the end token alone. Tokens
// already present are kept in front.
void DX8ShaderManager::buildDeclaration(const std::vector<unsigned int>& formats, ShaderWords& tokens) {
    for (std::size_t stream = 0; stream < formats.size(); ++stream) {
        tokens.push_back(D3DVSD_STREAM(DWORD(stream)));
        buildSingleStreamDeclaration(formats[stream], tokens);
    }
    tokens.push_back(D3DVSD_END());
}

}  // namespace quor::tal2::rend
