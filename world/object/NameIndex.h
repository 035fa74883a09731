#pragma once
// The name index of objects and templates: 3011 chains of (name, pointer) entries, new entries at the
// head of their chain, names compared without regard to ASCII case. The bucket of a name is the
// engine's string hash modulo 3011.
#include "core/StringHash.h"
#include "core/StringHelpers.h"

#include <array>
#include <memory>
#include <string>

namespace quor::tal2::world {

template <class T>
class NameIndex {
public:
    static constexpr std::uint32_t kBucketCount = 3011;

    NameIndex() : mBuckets(std::make_unique<std::array<Node*, kBucketCount>>()) { mBuckets->fill(nullptr); }
    ~NameIndex() { clear(); }
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    static std::uint32_t bucketOf(const std::string& name) { return StringHash::hash(name) % kBucketCount; }

    // The value of the first entry under the name, or null.
    T* find(const std::string& name) const {
        for (Node* node = (*mBuckets)[bucketOf(name)]; node; node = node->mNext)
            if (equalsIgnoreCase(node->mName, name))
                return node->mValue;
        return nullptr;
    }
    // A new entry at the head of the name's chain.
    void add(const std::string& name, T* value) {
        Node*& head = (*mBuckets)[bucketOf(name)];
        head = new Node{head, name, value};
    }
    // Removes the entry of exactly this value under the name; false when there is none.
    bool remove(const std::string& name, const T* value) {
        for (Node** link = &(*mBuckets)[bucketOf(name)]; *link; link = &(*link)->mNext) {
            Node* node = *link;
            if (node->mValue == value && equalsIgnoreCase(node->mName, name)) {
                *link = node->mNext;
                delete node;
                return true;
            }
        }
        return false;
    }
    void clear() {
        for (Node*& head : *mBuckets) {
            while (Node* node = head) {
                head = node->mNext;
                delete node;
            }
        }
    }

private:
    struct Node {
        Node* mNext;
        std::string mName;
        T* mValue;
    };

    std::unique_ptr<std::array<Node*, kBucketCount>> mBuckets;
};

}  // namespace quor::tal2::world
