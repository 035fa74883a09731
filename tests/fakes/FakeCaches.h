#pragma once
// The cache manager and the resource manager as the renderer's resources meet them. Cache files live in
// memory by name: create starts a new file, open hands out a copy of its bytes to read, and every
// invalidate deletes one and is noted. The resource manager notes registrations ("register name"),
// "unregister" calls and priorities. FakeCaches puts both (and the multi-streamer it owns) into their
// slots while it lives.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/ICacheManager.h"
#include "io/api/IResource.h"
#include "io/api/IResourceManager.h"
#include "io/file/AsyncMultiStreamer.h"
#include "io/file/MemStream.h"
#include "tests/support/ScopedSlot.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeCacheManager final : public quor::tal2::RefCounted<quor::tal2::io::ICacheManager> {
public:
    ~FakeCacheManager() override;
    quor::tal2::io::IStream* create(const std::string& name) override {
        ++creates[name];
        auto* file = new quor::tal2::io::MemStream();
        files[name] = quor::tal2::addRefed(file);
        return static_cast<quor::tal2::io::IMemStream*>(file);
    }
    quor::tal2::io::IAsyncStream* open(const std::string& name) override {
        auto found = files.find(name);
        if (found == files.end())
            return nullptr;
        auto* copy = new quor::tal2::io::MemStream();
        copy->write(found->second->getPtr(), found->second->getSize());
        copy->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
        return copy;
    }
    bool isCached(const std::string& name) override { return files.count(name) > 0; }
    void invalidate(const std::string& name) override {
        invalidated.push_back(name);
        files.erase(name);
    }
    void invalidateAll() override { files.clear(); }
    void setFileSystem(quor::tal2::io::IFileSystem*) override {}

    // The file's bytes; empty when there is none.
    std::vector<unsigned char> bytes(const std::string& name) const {
        auto found = files.find(name);
        if (found == files.end())
            return {};
        const unsigned char* data = found->second->getPtr();
        return std::vector<unsigned char>(data, data + found->second->getSize());
    }
    // Puts a file of these bytes in place.
    void put(const std::string& name, const std::vector<unsigned char>& data) {
        auto* file = new quor::tal2::io::MemStream();
        if (!data.empty())
            file->write(data.data(), unsigned(data.size()));
        files[name] = quor::tal2::SmartPtr<quor::tal2::io::MemStream>(file);
    }

    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::io::MemStream>> files;
    std::map<std::string, int> creates;
    std::vector<std::string> invalidated;
};

class FakeResourceManager final : public quor::tal2::RefCounted<quor::tal2::io::IResourceManager> {
public:
    ~FakeResourceManager() override;
    void addPriority(quor::tal2::io::IResource* resource, float) override {
        calls.push_back("addPriority " + resource->getID());
    }
    void update(float) override {}
    void registerResource(quor::tal2::io::IResource* resource, quor::tal2::io::ResourceType type) override {
        calls.push_back("register " + resource->getID() + " " + std::to_string(int(type)));
    }
    void unregisterResource(quor::tal2::io::IResource*) override { calls.push_back("unregister"); }
    void unloadAll() override {}
    void setMemoryLimit(unsigned int) override {}
    unsigned int getMemoryLimit() override { return 0; }
    void tempPrintPriorityList() override {}
    void setInstantLoading(bool) override {}
    bool getInstantLoading() override { return true; }

    std::vector<std::string> calls;
};

class FakeCaches {
public:
    FakeCaches();
    ~FakeCaches();
    FakeCaches(const FakeCaches&) = delete;
    FakeCaches& operator=(const FakeCaches&) = delete;

    quor::tal2::SmartPtr<FakeCacheManager> cache{new FakeCacheManager()};
    quor::tal2::SmartPtr<FakeResourceManager> resources{new FakeResourceManager()};
    quor::tal2::SmartPtr<quor::tal2::io::AsyncMultiStreamer> streamer{new quor::tal2::io::AsyncMultiStreamer()};

private:
    ScopedSlot<quor::tal2::io::ICacheManager*> mCacheSlot;
    ScopedSlot<quor::tal2::io::IResourceManager*> mResourceSlot;
    ScopedSlot<quor::tal2::io::IAsyncMultiStreamer*> mStreamerSlot;
};

}  // namespace tarvos::test
