// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakePages.h"

namespace tarvos::test {

FakeClipboard::~FakeClipboard() = default;
FakeOptionsPageFactory::~FakeOptionsPageFactory() = default;

FakeWindowsClipboard& FakeWindowsClipboard::state() {
    // Built on the first call and kept until the process ends, so the text, format, opens flag and
    // log carry over from one test to the next unless a test resets them.
    static FakeWindowsClipboard clipboard;
    return clipboard;
}

quor::gw::menu::ClipboardCalls FakeWindowsClipboard::calls() {
    // The calls capture nothing and go through state() each time, so a change to the record also
    // shows in calls handed out earlier. A refused open is still logged and returns 0.
    return {[](void*) -> int {
                state().log.push_back("open");
                return state().opens;
            },
        []() -> int {
            state().log.push_back("close");
            return 1;
        },
        [](unsigned int format) -> int { return state().format == format; },
        [](unsigned int format) -> void* {
            state().log.push_back("data " + std::to_string(format));
            // A record holding format 7 also gives its text to a request for 1, but one holding 1
            // answers a request for 7 with null.
            return state().format == format || (format == 1 && state().format == 7) ? state().text.data() : nullptr;
        }};
}

FakeFrontEndPages::FakeFrontEndPages(CallLog& log) : log(log) {}

quor::gw::menu::MenuManager::PageMakers FakeFrontEndPages::makers() {
    using namespace quor::gw::menu;
    MenuManager::PageMakers made;
    // The makers capture this object by pointer, so it has to outlive every use of them.
    made.createGame = [this] {
        auto page = std::make_unique<FakeCreateGamePage>(log, "createGame");
        // Taken before the return moves ownership to the caller. The pointer owns nothing, dangles
        // once the page is destroyed, and is replaced when another page of the kind is made.
        createGame = page.get();
        return page;
    };
    made.serverInfo = [this] {
        auto page = std::make_unique<FakeServerInfo>(log, "serverInfo");
        serverInfo = page.get();
        return page;
    };
    made.internet = [this](ServerInfo& info) {
        return std::make_unique<FakeBrowser<InternetMenu>>(log, "internet", info);
    };
    made.lan = [this](ServerInfo& info) { return std::make_unique<FakeBrowser<LanMenu>>(log, "lan", info); };
    made.singlePlayer = [this](const PageReach& around) {
        auto page = std::make_unique<FakeSingleplayerPage>(log, "singlePlayer", around);
        singlePlayer = page.get();
        return page;
    };
    made.customGame = [this](const PageParts& parts) {
        return std::make_unique<RecordingPage<CustomGameMenu>>(log, "customGame", parts);
    };
    made.filter = [this] { return std::make_unique<RecordingPage<Filter>>(log, "filter"); };
    made.loadMenu = [this](const PageReach& around) {
        auto page = std::make_unique<FakeLoadPage>(log, "loadMenu", around);
        loadMenu = page.get();
        return page;
    };
    return made;
}

}  // namespace tarvos::test
