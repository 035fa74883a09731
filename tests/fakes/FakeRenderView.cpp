// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeRenderView.h"

namespace tarvos::test {

FakeRenderView::~FakeRenderView() = default;
FakeRenderContext::~FakeRenderContext() = default;
FakeTexturePriority::~FakeTexturePriority() = default;
ManualResult::~ManualResult() = default;
FakeResource::~FakeResource() = default;
FakeDebugRenderers::Circle::~Circle() = default;
FakeDebugRenderers::Line::~Line() = default;
FakeDebugRenderers::~FakeDebugRenderers() = default;

}  // namespace tarvos::test
