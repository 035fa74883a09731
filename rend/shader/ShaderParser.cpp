/*
 * Reads a whole shader file into memory, splits it into tokens and turns each subshader block into
 * a shader. The block names a registered builder, which receives the parameters one by one and
 * returns the finished shader for the handler's table. An unreadable file gives false, whereas a
 * syntax error throws with the current line, and blocks finished before it stay in the table.
 */
#include "rend/shader/ShaderParser.h"

#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IShader.h"
#include "rend/shader/ShaderException.h"
#include "rend/shader/ShaderHandler.h"

#include <cstdlib>
#include <new>

namespace quor::tal2::rend {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string slashed(std::string text) { return fixPathDelimiters(text, '/'); }

bool isBoolean(const std::string& text) {
    return (text.size() == 4 && equalsIgnoreCase(text, "true")) ||
           (text.size() == 5 && equalsIgnoreCase(text, "false"));
}

// A number read from the token's start as C's %f scanning reads one.
bool readNumber(const std::string& text, float& value) {
    // A leading number is enough: "2x" reads as 2, while "road" leaves end at the start and is no
    // number.
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end != text.c_str();
}

}  // namespace

bool ShaderParser::load(const std::string& path, bool) {
    std::string bytes;
    if (!readFile(path, bytes))
        return false;
    // The path without its extension begins each shader's name: block "wet" of "fx/road.rs" is
    // stored as "fx/road/wet", the name the handler looks up.
    parse(static_cast<std::uint32_t>(bytes.size()), bytes.data(), extractEverythingExceptExt(path));
    return true;
}

void ShaderParser::parse(std::uint32_t size, const char* bytes, const std::string& prefix) {
    mTokens.init(size, bytes);
    while (mTokens.getTokensLeft() != 0)
        parseBlock(prefix);
}

bool ShaderParser::readFile(const std::string& path, std::string& bytes) {
    const std::optional<io::GamePath> file = io::GamePath::confine(path);
    if (!file || !io::fileManager)
        return false;
    SmartPtr<io::IStream> stream(io::fileManager->open(*file, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    if (!stream)
        return false;
    const unsigned int size = stream->getAvailableBytes();
    // An empty file counts as unreadable, so the handler does not record it as loaded.
    if (size == 0)
        return false;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A short read fails the load rather than parsing half a file.
    return stream->read(bytes.data(), size) == size;
}

void ShaderParser::parseBlock(const std::string& prefix) {
    if (!mTokens.equals("subshader"))
        throwGeneral("Unexpected token " + quoted(mTokens.get()));
    mTokens.moveNext();
    const std::string& shaderName = mTokens.current();
    mTokens.moveNext();
    const std::string target = slashed(mTokens.moveGet());
    forceNextEquals("{");
    // Split at the first slash: "mesh/skin/two" gives builder "mesh" and technique "skin/two".
    const std::size_t slash = target.find('/');
    const bool split = slash != std::string::npos;
    const std::string builderName = split ? target.substr(0, slash) : std::string();
    const std::string technique = split ? target.substr(slash + 1) : std::string();

    // Without a '/' the token names the builder and is its technique too.
    const std::string& name = split ? builderName : target;
    // Builders must be registered before a file that names them is parsed.
    ISubShaderBuilder* builder = shaderManager ? shaderManager->getBuilder(name) : nullptr;
    if (!builder)
        throwGeneral("No subshader builder called " + quoted(name) + " found");
    if (!builder->beginShader(shaderName, split ? technique : target))
        throwGeneral("Urk");
    // The token count ends the loop in an unclosed block, and the check for "}" then reports it.
    while (!mTokens.equals("}") && mTokens.getTokensLeft() != 0)
        parseParam(*builder);
    forceNextEquals("}");
    // The handler takes over the builder's reference; a null result adds nothing.
    if (IShader* shader = builder->endShader())
        mHandler.addShader(slashed(prefix + "/" + shaderName), shader);
}

void ShaderParser::parseParam(ISubShaderBuilder& builder) {
    // The tokens outlive the parse, so key and value are read in place.
    const std::string& key = mTokens.current();
    mTokens.moveNext();
    const std::string& value = mTokens.current();
    mTokens.moveNext();
    float number = 0.0f;
    if (isBoolean(value)) {
        // isBoolean admits only two words, so four letters mean true.
        builder.setBoolParam(key, value.size() == 4);
    } else if (!readNumber(value, number)) {
        builder.setStringParam(key, value);
    } else if (mTokens.equals(";")) {
        builder.setFloatParam(key, number);
    } else {
        // More than one number makes a vector, whose w is 1 when left out: "1 2 3;" gives (1, 2,
        // 3, 1).
        Vec4 vector;
        vector.x = number;
        vector.y = mTokens.moveGetFloat();
        vector.z = mTokens.moveGetFloat();
        vector.w = mTokens.equals(";") ? 1.0f : mTokens.moveGetFloat();
        builder.setVectorParam(key, vector);
    }
    forceNextEquals(";");
}

void ShaderParser::throwGeneral(const std::string& message) {
    throw ParserException(message, mTokens.getCurLine(), static_cast<int>(mTokens.getCurLineNumber()));
}

// Moves on only after a match, so the error carries the line of the offending token.
void ShaderParser::forceNextEquals(const char* expected) {
    if (!mTokens.equals(expected))
        throwGeneral("Unexpected token " + quoted(mTokens.get()) + " found when expected " + quoted(expected));
    mTokens.moveNext();
}

}  // namespace quor::tal2::rend
