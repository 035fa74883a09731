#pragma once
// The transport's module: makes the network server (and, in the game, the network client) creatable by
// class id and class name.
#include "core/ModuleBase.h"

#include <vector>

namespace quor::tal2::io {

class ProtocolModule final : public ModuleBase {
public:
    // The client's row first; the server program has the server's only.
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }
};

}  // namespace quor::tal2::io
