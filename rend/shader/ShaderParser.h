#pragma once
// Reads one render shader file: each "subshader" block goes to the builder it names, and each shader the
// builder makes is registered with the handler as the file's path without extension, "/", the block's name.
#include "rend/shader/TokenStream.h"

#include <cstdint>
#include <string>

namespace quor::tal2::rend {

class ISubShaderBuilder;
class ShaderHandler;

class ShaderParser {
public:
    explicit ShaderParser(ShaderHandler& handler) : mHandler(handler) {}

    // False when the file cannot be read or is empty; throws ParserException on a syntax or builder error.
    bool load(const std::string& path, bool reload);
    // The file's bytes; its shaders are named prefix + "/" + block name.
    void parse(std::uint32_t size, const char* bytes, const std::string& prefix);
    [[noreturn]] void throwGeneral(const std::string& message);
    void forceNextEquals(const char* expected);

private:
    bool readFile(const std::string& path, std::string& bytes);
    void parseBlock(const std::string& prefix);
    void parseParam(ISubShaderBuilder& builder);

    ShaderHandler& mHandler;
    TokenStream mTokens;
};

}  // namespace quor::tal2::rend
