#pragma once
// Checks over a node graph as its references (nextNode 0 ... nextNodeCount - 1) span it.
namespace quor::vyne {

class Node;

class NodeGraph {
public:
    // True when a path of references from start leads back to a node on it: the passes would never end.
    // Shared nodes (one node reached along several paths) are no cycle.
    static bool hasCycle(Node* start);
};

}  // namespace quor::vyne
