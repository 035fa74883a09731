#pragma once
// The profiler's graphs drawn by the renderer: the factories the render module installs.
#include "core/ProfilerGraph.h"

namespace quor::tal2::rend {

ProfilerGraph* makeProfilerLineGraph(short samples);
ProfilerBlockGraph* makeProfilerBlockGraph(short samples, short series);

}  // namespace quor::tal2::rend
