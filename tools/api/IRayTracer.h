#pragma once
// The lightmap ray tracer as the application's lightmap runs and its render setup call it.
#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::tool {

class IRayTracer {
public:
    // Traces the lightmaps of the objects of that name.
    virtual void traceObject(const std::string& name) = 0;
    virtual void traceAllObjects() = 0;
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
