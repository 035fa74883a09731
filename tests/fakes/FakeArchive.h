#pragma once
// An in-memory archive for file-manager tests: entries by path (matched ignoring case and separators,
// as the real archives do), handed out as memory streams; every call is recorded. It also serves as a
// fake base file system (written() gives what went through a stream opened for writing, and the file reads
// back so; WritableDisk also keeps what writeFile writes). FakeArchiveHandler opens prepared archives by their file path.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/IArchive.h"
#include "io/file/MemStream.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;

class FakeArchive : public RefCounted<io::IArchive> {
public:
    explicit FakeArchive(io::IArchiveHandler* handler = nullptr);
    virtual ~FakeArchive();

    // Bytes a stream opened for writing takes at most (0: no limit).
    unsigned int writeLimit = 0;
    // Paths on which no stream opens for writing (a file the disk will not let anyone write).
    std::set<std::string> refusedWrites;
    void add(const std::string& path, const std::string& content) { mEntries[key(path)] = {path, content}; }
    // The last write time getFileInfo reports (1234 unless set).
    void setTime(const std::string& path, std::uint64_t time) { mEntries[key(path)].time = time; }
    bool has(const std::string& path) const { return mEntries.count(key(path)) != 0; }
    const std::string& content(const std::string& path) {
        keepWritten(key(path));
        return mEntries[key(path)].content;
    }

    // What the last stream opened for writing on the path holds now; empty when none was opened.
    std::string written(const std::string& path) {
        auto found = mWritten.find(key(path));
        if (found == mWritten.end())
            return std::string();
        return std::string(reinterpret_cast<const char*>(found->second->getPtr()), found->second->getSize());
    }

    io::IStream* open(const std::string& path, io::FileMode mode, io::FileAccess access, unsigned int) override {
        mCalls.push_back("open " + path);
        bool exists = has(path);
        if (access != io::FA_READ)
            for (const std::string& refused : refusedWrites)
                if (key(refused) == key(path))
                    return nullptr;
        if ((mode == io::FM_OPEN_EXISTING && !exists) || (mode == io::FM_CREATE_NEW && exists) || mode < 0 ||
            mode > 3)
            return nullptr;
        if (mode == io::FM_CREATE || !exists)
            add(path, "");
        else
            keepWritten(key(path));
        auto* stream = new io::MemStream();
        const std::string& data = mEntries[key(path)].content;
        stream->write(data.data(), static_cast<unsigned int>(data.size()));
        stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
        if (access != io::FA_READ) {
            if (writeLimit)
                stream->setSizeLimit(writeLimit);
            mWritten[key(path)].share(stream);
        }
        return static_cast<io::IMemStream*>(stream);
    }
    bool fileExists(const std::string& path) override {
        mCalls.push_back("exists " + path);
        return has(path);
    }
    bool deleteFile(const std::string& path) override {
        mCalls.push_back("delete " + path);
        return mEntries.erase(key(path)) != 0;
    }
    bool moveFile(const std::string& from, const std::string& to) override {
        mCalls.push_back("move " + from + " " + to);
        return false;
    }
    bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override {
        mCalls.push_back("copy " + from + " " + to + (failIfExists ? " 1" : " 0"));
        return false;
    }
    bool readFile(const std::string& path, void*, unsigned int, unsigned int&) override { return false; }
    bool writeFile(const std::string& path, const void*, unsigned int, bool) override { return false; }
    // Lists the entries below the prefix; without recursion each sub-directory once.
    unsigned int findFiles(const std::string& directory, bool recursive, std::vector<io::FileInfo>& list) override {
        mCalls.push_back("find " + directory);
        std::string prefix = key(directory);
        for (const auto& [k, entry] : mEntries) {
            if (k.compare(0, prefix.size(), prefix) != 0)
                continue;
            io::FileInfo info;
            info.mName = entry.path.substr(prefix.size());
            std::size_t slash = info.mName.find('/');
            if (!recursive && slash != std::string::npos) {
                info.mName.erase(slash);
                info.mIsDirectory = true;
                bool seen = false;
                for (const io::FileInfo& other : list)
                    seen = seen || (other.mIsDirectory && other.mName == info.mName);
                if (seen)
                    continue;
            }
            info.mSize = static_cast<std::uint32_t>(entry.content.size());
            list.push_back(info);
        }
        return static_cast<unsigned int>(list.size());
    }
    bool getFileInfo(const std::string& path, io::FileInfo& info) override {
        if (!has(path))
            return false;
        info.mName = "stored name";
        info.mSize = static_cast<std::uint32_t>(content(path).size());
        info.mLastWriteTime = mEntries[key(path)].time;
        return true;
    }
    bool getFullFileName(std::string&) override { return false; }
    void update() override { mCalls.push_back("update"); }
    io::IArchiveHandler* getHandler() override { return mHandler; }

    std::vector<std::string> mCalls;

private:
    struct Entry {
        std::string path;
        std::string content;
        std::uint64_t time = 1234;
    };
    static std::string key(const std::string& path) { return getLowerCase(io::lookupKey(path)); }
    // The entry takes what was written to it so far.
    void keepWritten(const std::string& k) {
        auto found = mWritten.find(k);
        auto entry = mEntries.find(k);
        if (found == mWritten.end() || entry == mEntries.end())
            return;
        const unsigned int size = found->second->getSize();
        entry->second.content =
            size ? std::string(reinterpret_cast<const char*>(found->second->getPtr()), size) : std::string();
    }

    io::IArchiveHandler* mHandler;
    std::map<std::string, Entry> mEntries;
    std::map<std::string, SmartPtr<io::MemStream>> mWritten;  // streams opened for writing, by path
};

// Owned by the test with the reference it starts with.
class FakeArchiveHandler : public RefCounted<io::IArchiveHandler> {
public:
    explicit FakeArchiveHandler(std::string extensions);
    ~FakeArchiveHandler() override;

    // An archive that open hands out (with a new reference) for this file path.
    FakeArchive* prepare(const std::string& path) {
        auto* archive = new FakeArchive(this);
        mArchives[getLowerCase(path)].reset(archive);
        return archive;
    }

    io::IArchive* open(const std::string& path, io::IFileSystem*, bool) override {
        mOpened.push_back(path);
        auto found = mArchives.find(getLowerCase(path));
        if (found == mArchives.end())
            return nullptr;
        return addRefed(found->second.get()).detach();
    }
    std::string getExtensions() override { return mExtensions; }
    bool canWrite() override { return false; }

    std::vector<std::string> mOpened;

private:
    std::string mExtensions;
    std::map<std::string, SmartPtr<FakeArchive>> mArchives;
};

// A disk that keeps what is written to it: a new file, or an existing one when it may be overwritten.
class WritableDisk : public FakeArchive {
public:
    ~WritableDisk() override;
    bool writeFile(const std::string& path, const void* data, unsigned int size, bool overwrite) override {
        mCalls.push_back("write " + path);
        if (!overwrite && has(path))
            return false;
        add(path, std::string(static_cast<const char*>(data), size));
        return true;
    }
};

// A disk on which a file opened for writing holds what was written once its stream goes.
class StoringDisk : public FakeArchive {
public:
    ~StoringDisk() override;
    io::IStream* open(const std::string& path, io::FileMode mode, io::FileAccess access, unsigned int flags) override {
        if (access == io::FA_READ)
            return FakeArchive::open(path, mode, access, flags);
        mCalls.push_back("open for writing " + path);
        if ((mode == io::FM_OPEN_EXISTING && !has(path)) || (mode == io::FM_CREATE_NEW && has(path)))
            return nullptr;
        auto* stream = new WriteBack(this, path);
        if (mode != io::FM_CREATE && has(path)) {
            const std::string& data = content(path);
            stream->write(data.data(), static_cast<unsigned int>(data.size()));
            stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
        }
        return static_cast<io::IMemStream*>(stream);
    }

private:
    class WriteBack : public io::MemStream {
    public:
        WriteBack(StoringDisk* disk, std::string path);
        ~WriteBack() override;

    private:
        SmartPtr<StoringDisk> mDisk;
        std::string mPath;
    };
};

// A disk on which a file replaces another in one step, as the machine's own files do (a file written
// beside the old one and renamed over it).
class ReplacingDisk : public FakeArchive {
public:
    ~ReplacingDisk() override;
    bool replaceFile(const std::string& from, const std::string& to) override {
        mCalls.push_back("replace " + from + " " + to);
        if (!has(from))
            return false;
        const std::string text = content(from);
        deleteFile(from);
        add(to, text);
        return true;
    }
};

// The engine's file manager that writes every archive mount to a call log before it does it:
// "files.clearArchives", "files.addArchive <folder> <file>", "files.addMergeDirectory <folder> <sub> <filter>".
class RecordingFileManager : public io::FileManager {
public:
    explicit RecordingFileManager(std::vector<std::string>& log);
    ~RecordingFileManager() override;

    bool addArchive(const io::GamePath& directory, const io::GamePath& file) override {
        mLog.push_back("files.addArchive " + directory.str() + " " + file.str());
        return io::FileManager::addArchive(directory, file);
    }
    void clearArchives() override {
        mLog.push_back("files.clearArchives");
        io::FileManager::clearArchives();
    }
    bool addMergeDirectory(const io::GamePath& directory, const io::GamePath& subDirectory,
        const std::string& filter) override {
        mLog.push_back("files.addMergeDirectory " + directory.str() + " " + subDirectory.str() + " " + filter);
        return io::FileManager::addMergeDirectory(directory, subDirectory, filter);
    }

private:
    std::vector<std::string>& mLog;
};

}  // namespace tarvos::test
