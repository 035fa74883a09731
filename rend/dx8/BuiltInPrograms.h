#pragma once
// The vertex and pixel programs the shader manager carries in place of the compiled files of a few known
// names: ARB program texts that name the Direct3D registers (v0, v1, ... are generic attributes 0, 1, ... in
// the order a text lists them; c[n] is environment parameter n, filled from shader constant n).
#include <string>

namespace quor::tal2::rend {

// The text for a compiled file name (without regard to case, "/" delimiters), or null for others. The
// fog-in-program text serves where the device's fog cannot (inProgramFog); names without one ignore it.
const char* builtInProgram(const std::string& compiledFile, bool inProgramFog);
// Whether the device computes fog badly enough that the programs must: an ATI family device below 10.3.4.
bool needsInProgramFog(unsigned int rendererFamily, unsigned int systemVersion);

}  // namespace quor::tal2::rend
