#pragma once
// The lightmap ray tracer as the application's lightmap runs and its render setup call it.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::tool {

inline constexpr unsigned int IID_IRayTracer = 850010;
// "quor.tal2.tool.RayTracer", the singleton "RayTracer" the ray tracer's module offers (the game's only).
inline constexpr unsigned int CID_RayTracer = 1819919101;

class IRayTracer : public IBase {
public:
    static constexpr unsigned int IID = IID_IRayTracer;

    // Traces the lightmaps of the object of that name; false when it cannot be traced.
    virtual bool traceObject(const std::string& name) = 0;
    virtual bool traceAllObjects() = 0;
    // The font of its progress text, held with one reference (null lets the one held go); no reference
    // added by getFont.
    virtual void setFont(fx::IFont* font) = 0;
    virtual fx::IFont* getFont() = 0;

protected:
    ~IRayTracer() = default;
};

// Null in a program without the ray tracer.
extern IRayTracer* rayTracer;

}  // namespace quor::tal2::tool
