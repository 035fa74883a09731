#pragma once
// The menu framework as the level loader meets it: a menu manager with the video options the test sets.
#include "menu/api/IMenuManager.h"

namespace tarvos::test {

class FakeMenuManager : public quor::tal2::menu::IMenuManager {
public:
    const quor::tal2::menu::VideoOptions& getVideoOptions() override { return options; }

    quor::tal2::menu::VideoOptions options;
};

}  // namespace tarvos::test
