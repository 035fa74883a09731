#include "menu/NameNode.h"

#include "menu/Memory.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(NameNode, Node, "quor::vyne::NameNode")

NameNode::~NameNode() { Memory::stringDelete(mName); }

bool NameNode::setName(const char* text) {
    // The copy is made first: the text may be the stored name itself.
    Memory::stringReplace(mName, text);
    return true;
}

void registerNameNodeClasses() { NameNode::absoluteClass(); }

}  // namespace quor::vyne
