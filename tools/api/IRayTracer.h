#pragma once
// The lightmap ray tracer as the application's lightmap runs call it.
#include <string>

namespace quor::tal2::tool {

class IRayTracer {
public:
    // Traces the lightmaps of the objects of that name.
    virtual void traceObject(const std::string& name) = 0;
    virtual void traceAllObjects() = 0;

protected:
    ~IRayTracer() = default;
};

// Null in a program without the ray tracer.
extern IRayTracer* rayTracer;

}  // namespace quor::tal2::tool
