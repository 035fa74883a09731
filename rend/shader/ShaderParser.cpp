#include "rend/shader/ShaderParser.h"

#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IShader.h"
#include "rend/shader/ShaderException.h"
#include "rend/shader/ShaderHandler.h"

#include <cstdio>
#include <memory>
#include <new>

namespace quor::tal2::rend {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string slashed(std::string text) { return fixPathDelimiters(text, '/'); }

bool startsWithNumber(const std::string& text) {
    float ignored = 0.0f;
    return std::sscanf(text.c_str(), "%f", &ignored) == 1;
}

}  // namespace

bool ShaderParser::load(const std::string& path, bool) {
    if (!readFile(path))
        return false;
    const std::string prefix = extractEverythingExceptExt(path);
    while (mTokens.getTokensLeft() != 0)
        parseBlock(prefix);
    return true;
}

bool ShaderParser::readFile(const std::string& path) {
    const std::optional<io::GamePath> file = io::GamePath::confine(path);
    if (!file || !io::fileManager)
        return false;
    SmartPtr<io::IStream> stream(io::fileManager->open(*file, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    if (!stream)
        return false;
    const unsigned int size = stream->getAvailableBytes();
    if (size == 0)
        return false;
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[size]);
    if (!bytes || stream->read(bytes.get(), size) < size)
        return false;
    mTokens.init(size, bytes.get());
    return true;
}

void ShaderParser::parseBlock(const std::string& prefix) {
    if (!mTokens.equals("subshader"))
        throwGeneral("Unexpected token " + quoted(mTokens.get()));
    mTokens.moveNext();
    const std::string shaderName = mTokens.moveGet();
    const std::string specification = slashed(mTokens.moveGet());
    forceNextEquals("{");
    const std::string registeredName = slashed(prefix + "/" + shaderName);
    const std::size_t slash = specification.find('/');
    const std::string builderName = slash == std::string::npos ? specification : specification.substr(0, slash);
    const std::string technique = slash == std::string::npos ? specification : specification.substr(slash + 1);

    ISubShaderBuilder* builder = shaderManager ? shaderManager->getBuilder(builderName) : nullptr;
    if (!builder)
        throwGeneral("No subshader builder called " + quoted(builderName) + " found");
    if (!builder->beginShader(shaderName, technique))
        throwGeneral("Urk");
    while (!mTokens.equals("}") && mTokens.getTokensLeft() != 0)
        parseParam(*builder);
    forceNextEquals("}");
    if (IShader* shader = builder->endShader())
        mHandler.addShader(registeredName, shader);
}

void ShaderParser::parseParam(ISubShaderBuilder& builder) {
    const std::string key = mTokens.moveGet();
    const std::string value = mTokens.moveGet();
    if (equalsIgnoreCase(value, "true") || equalsIgnoreCase(value, "false")) {
        builder.setBoolParam(key, equalsIgnoreCase(value, "true"));
    } else if (startsWithNumber(value) && mTokens.equals(";")) {
        builder.setFloatParam(key, static_cast<float>(std::atof(value.c_str())));
    } else if (startsWithNumber(value)) {
        Vec4 vector;
        vector.x = static_cast<float>(std::atof(value.c_str()));
        vector.y = mTokens.moveGetFloat();
        vector.z = mTokens.moveGetFloat();
        vector.w = mTokens.equals(";") ? 1.0f : mTokens.moveGetFloat();
        builder.setVectorParam(key, vector);
    } else {
        builder.setStringParam(key, value);
    }
    forceNextEquals(";");
}

void ShaderParser::throwGeneral(const std::string& message) {
    throw ParserException(message, mTokens.getCurLine(), static_cast<int>(mTokens.getCurLineNumber()));
}

void ShaderParser::forceNextEquals(const std::string& expected) {
    if (!mTokens.equals(expected))
        throwGeneral("Unexpected token " + quoted(mTokens.get()) + " found when expected " + quoted(expected));
    mTokens.moveNext();
}

}  // namespace quor::tal2::rend
