#include "menu/NodeGraph.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "menu/Node.h"

namespace quor::vyne {

bool NodeGraph::hasCycle(Node* start) {
    if (!start)
        return false;
    // Depth first without recursion, so a long chain cannot exhaust the stack: a node is open while the
    // walk is below it and done once all its references were followed.
    enum class Visit { open, done };
    std::unordered_map<Node*, Visit> seen;
    std::vector<std::pair<Node*, int>> path;
    path.emplace_back(start, 0);
    seen[start] = Visit::open;
    while (!path.empty()) {
        auto& [node, index] = path.back();
        if (index == node->nextNodeCount()) {
            seen[node] = Visit::done;
            path.pop_back();
            continue;
        }
        Node* next = node->nextNode(index++);
        if (!next)
            continue;
        auto found = seen.find(next);
        if (found == seen.end()) {
            seen.emplace(next, Visit::open);
            path.emplace_back(next, 0);
        } else if (found->second == Visit::open) {
            return true;
        }
    }
    return false;
}

}  // namespace quor::vyne
