#pragma once
// String-to-string hash table: 3011 chained buckets, a hash that folds ASCII case, and exact (case
// sensitive) key comparison. The console registry keeps its type names in one and each debug channel
// its directory filter in another.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quor::tal2 {

class StringHash {
public:
    static constexpr std::uint32_t kBucketCount = 3011;

    StringHash();
    ~StringHash();
    StringHash(const StringHash&) = delete;
    StringHash& operator=(const StringHash&) = delete;

    static std::uint32_t hash(const std::string& key);

    // Adds the pair when the key is absent; false (and the old value kept) when it is present.
    bool insert(const std::string& key, const std::string& value);
    // The value stored under key, or null.
    const std::string* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    // Removes the key; false when it was absent.
    bool remove(const std::string& key);
    void clear();
    std::size_t size() const { return mSize; }

private:
    struct Node;
    // Buckets are allocated on the first insert: most tables stay empty.
    std::unique_ptr<Node*[]> mBuckets;
    std::size_t mSize = 0;
};

}  // namespace quor::tal2
