#pragma once
// The benchmark tool: it flies its operator's vehicle along a closed path through points given from the
// console and measures the frame rate on the way.
#include "core/Vector.h"
#include "io/api/GamePath.h"
#include "tools/api/ITool.h"

namespace quor::tal2::tool {

inline constexpr unsigned int IID_IToolBenchmark = 850007;
// "quor.tal2.tool.Benchmark", registered by the benchmark module (in the game only).
inline constexpr unsigned int CID_ToolBenchmark = 850008;

class IToolBenchmark : public ITool {
public:
    static constexpr unsigned int IID = IID_IToolBenchmark;
    using BaseInterface = ITool;

    virtual void init() = 0;
    virtual void close() = 0;
    // Appends a point of the path; from the fourth point on the path is built again.
    virtual void addSplinePoint(const Vec3& point) = 0;
    // Forgets the points; the path built from them stays until the next is built.
    virtual void clearAllSplinePoints() = 0;
    // Writes the points as a console script that gives them back; nothing without points.
    virtual void save(const io::GamePath& file) = 0;
    // A closed cubic path with the points as its control vertices; nothing with fewer than four.
    virtual void buildSpline() = 0;
    // A run from the start of the path with fresh figures; with loop the run starts again at the end.
    virtual void start(bool loop) = 0;
    virtual void stop() = 0;
    // Path length units per frame, or 100 times that per second.
    virtual void setSpeed(float speed) = 0;
    virtual void showSpline(bool show) = 0;
    // Whether a step moves by the speed per frame (the default) or per second.
    virtual void setFPSDependentUpdate(bool perFrame) = 0;

protected:
    ~IToolBenchmark() = default;
};

// The benchmark the toolBenchmark console commands act on; null in the server and until the tool module
// makes it.
extern IToolBenchmark* toolBenchmark;

}  // namespace quor::tal2::tool
