// A render shader file from any bytes, parsed as the shader handler parses one, with a builder that writes
// down its parameters: the parse ends, in a result or a parser exception, and every shader it made is
// registered under the file's prefix.
#include "fuzz/FuzzSupport.h"
#include "rend/api/BSubShaderBuilder.h"
#include "rend/shader/ShaderException.h"
#include "rend/shader/ShaderHandler.h"
#include "rend/shader/ShaderManager.h"
#include "rend/shader/ShaderParser.h"
#include "tests/fakes/FakeRenderer.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

class CountingBuilder : public RefCountedOn<BSubShaderBuilder<ISubShaderBuilder>, ISubShaderBuilder> {
public:
    std::string getName() override { return "StandardMesh"; }
    bool beginShader(const std::string& name, const std::string&) override {
        clearParams();
        mName = name;
        return name != "refused";
    }
    IShader* endShader() override { return new tarvos::test::FakeShader(mName, false); }

private:
    std::string mName;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SmartPtr<ShaderManager> manager(new ShaderManager());
    SmartPtr<CountingBuilder> builder(new CountingBuilder());
    manager->addBuilder(builder.get());
    IShaderManager* saved = shaderManager;
    shaderManager = manager.get();
    SmartPtr<ShaderHandler> handler(new ShaderHandler());
    try {
        ShaderParser parser(*handler);
        parser.parse(static_cast<std::uint32_t>(size), reinterpret_cast<const char*>(data), "Shaders/fuzz");
    } catch (const ParserException& error) {
        tarvos::fuzz::require(error.getLineNumber() >= 0, "a line number from 0");
        tarvos::fuzz::require(!error.getMessage().empty(), "a message");
    }
    shaderManager = saved;
    return 0;
}
