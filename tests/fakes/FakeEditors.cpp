// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeEditors.h"

namespace tarvos::test {

FakeObjectEditor::~FakeObjectEditor() = default;

FakeToolHandler::FakeToolHandler(CallLog& log) : log(log) {}
FakeToolHandler::~FakeToolHandler() = default;

FakeTerrainEditor::FakeTerrainEditor(CallLog& log) : log(log) {}
FakeTerrainEditor::~FakeTerrainEditor() = default;

FakeRayTracer::~FakeRayTracer() = default;

}  // namespace tarvos::test
