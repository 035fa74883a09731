// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeEditors.h"

namespace tarvos::test {

FakeObjectEditor::~FakeObjectEditor() = default;
FakeToolHandler::~FakeToolHandler() = default;
FakeTerrainEditor::~FakeTerrainEditor() = default;
FakeRayTracer::~FakeRayTracer() = default;

}  // namespace tarvos::test
