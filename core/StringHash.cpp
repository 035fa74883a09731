/*
 * Each bucket heads a singly linked chain of heap nodes that the table owns. Insert, find and
 * remove all pick the bucket as hash modulo bucket count, so a key is looked for only where it was
 * put. New nodes go to the front of their chain and never move, so a pointer from find holds until
 * that key is removed or the table is cleared or destroyed.
 */
#include "core/StringHash.h"

namespace quor::tal2 {

struct StringHash::Node {
    Node* next;
    std::string key;
    std::string value;
};

StringHash::StringHash() = default;

// The bucket array owns only pointers, so the nodes have to be freed here before it goes.
StringHash::~StringHash() { clear(); }

std::uint32_t StringHash::hash(const std::string& key) {
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; i < key.size(); ++i) {
        // Bytes count as signed values, widened to 32 bits.
        std::int32_t c = static_cast<signed char>(key[i]);
        // "a" and "A" both become 65, hash to (65 << 16) >> 14 = 260 and share bucket 260, yet
        // stay separate keys.
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
        std::uint32_t a = (i % 2 == 0) ? 2 : 6;
        std::uint32_t b = (2 + i) % 8;
        // s1 stays within 12..21 and s2 within 13..16, so neither shift reaches the 32-bit width.
        std::uint32_t s1 = a + 16 - b;
        std::uint32_t s2 = 13 + (2 + i) % 4;
        std::uint32_t mixed = ((static_cast<std::uint32_t>(c) << s1) + (h << s2)) >> 14;
        h += i | mixed;
    }
    return h + (h >> 16);
}

bool StringHash::insert(const std::string& key, const std::string& value) {
    if (find(key))
        return false;
    if (!mBuckets)
        mBuckets = std::make_unique<Node*[]>(kBucketCount);  // value-initialised: all null
    Node*& head = mBuckets[hash(key) % kBucketCount];
    head = new Node{head, key, value};
    ++mSize;
    return true;
}

const std::string* StringHash::find(const std::string& key) const {
    if (!mBuckets)
        return nullptr;
    for (Node* n = mBuckets[hash(key) % kBucketCount]; n; n = n->next)
        if (n->key == key)
            return &n->value;
    return nullptr;
}

bool StringHash::remove(const std::string& key) {
    if (!mBuckets)
        return false;
    // link addresses the pointer that leads to the node, so the head and later nodes unlink alike.
    for (Node** link = &mBuckets[hash(key) % kBucketCount]; *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            Node* gone = *link;
            *link = gone->next;
            delete gone;
            --mSize;
            return true;
        }
    }
    return false;
}

void StringHash::clear() {
    if (!mBuckets)
        return;
    for (std::uint32_t b = 0; b < kBucketCount; ++b) {
        for (Node* n = mBuckets[b]; n;) {
            Node* next = n->next;
            delete n;
            n = next;
        }
        mBuckets[b] = nullptr;
    }
    mSize = 0;
}

}  // namespace quor::tal2
