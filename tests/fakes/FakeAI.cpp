// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAI.h"

namespace tarvos::test {

FakeAIObject::~FakeAIObject() = default;

FakeCoverPortals::~FakeCoverPortals() = default;

FakeAITimer::~FakeAITimer() = default;

FakeAIMeshLoader::~FakeAIMeshLoader() = default;

FakeKitTemplates::~FakeKitTemplates() = default;

FakeAITemplates::~FakeAITemplates() = default;

FakeWeaponTemplates::~FakeWeaponTemplates() = default;

FakeAIMain::~FakeAIMain() = default;

FakeBotSpawner::~FakeBotSpawner() = default;

FakeBotManager::~FakeBotManager() = default;

FakeAISettings::~FakeAISettings() = default;

FakeAISettingsReader::~FakeAISettingsReader() = default;

FakeAICollisionHandler::~FakeAICollisionHandler() = default;

FakeAIDebugTool::FakeAIDebugTool(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
FakeAIDebugTool::~FakeAIDebugTool() = default;

FakeAIRadio::~FakeAIRadio() = default;

}  // namespace tarvos::test
