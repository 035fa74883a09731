// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeRenderView.h"

namespace tarvos::test {

FakeRenderView::~FakeRenderView() = default;

FakeRenderContext::FakeRenderContext(unsigned int type) : type(type) {}
FakeRenderContext::~FakeRenderContext() = default;

FakeTexturePriority::~FakeTexturePriority() = default;

ManualResult::~ManualResult() = default;

FakeResource::FakeResource(std::string name, unsigned int kilobytes, bool lost, bool cached)
    : mName(std::move(name)), mSize(kilobytes * 1024), mLost(lost), mCached(cached) {}

FakeResource::~FakeResource() = default;

FakeDebugRenderers::Circle::Circle(std::vector<std::string>& log) : log(log) {}
FakeDebugRenderers::Circle::~Circle() = default;

FakeDebugRenderers::Line::Line(std::vector<std::string>& log) : log(log) {}
FakeDebugRenderers::Line::~Line() = default;

FakeDebugRenderers::~FakeDebugRenderers() = default;

}  // namespace tarvos::test
