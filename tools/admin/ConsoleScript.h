#pragma once
// Writing things as their console lines, and reading the administrator's script text buffer back.
#include <string>

namespace quor::tal2 {
class IBase;
}
namespace quor::tal2::io {
class IStream;
class IMemStream;
}  // namespace quor::tal2::io

namespace quor::tal2::tool {

// The thing's own console lines (IConsoleSaveable) into the stream; false for null or a thing that
// cannot write itself.
bool makeConsoleScript(IBase* thing, io::IStream* stream);
// The buffer's bytes as text; empty for null.
std::string getAsString(io::IMemStream* buffer);

}  // namespace quor::tal2::tool
