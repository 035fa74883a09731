#pragma once
// Engine-wide settings the start-up fills from its command line.
#include <string>

namespace quor::tal2 {

struct Tal2Settings {
    // The folder prefix of the files the engine writes (lightmap images); empty unless the start-up sets it.
    static inline std::string m_workingFolder;
};

}  // namespace quor::tal2
