#pragma once
// A node with a name of its own: the unit path nodes switch between, stored in a menu file of its own.
#include "menu/Node.h"

namespace quor::vyne {

class NameNode : public Node {
    VYNE_CLASS(NameNode)

public:
    NameNode() = default;
    explicit NameNode(const char* text) { NameNode::setName(text); }
    ~NameNode() override;
    NameNode(const NameNode&) = delete;
    NameNode& operator=(const NameNode&) = delete;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    bool mustHaveName() const override { return true; }
    bool isStreamOwner() const override { return true; }

private:
    char* mName = nullptr;
};

void registerNameNodeClasses();

}  // namespace quor::vyne
