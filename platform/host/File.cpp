/*
 * Wraps one descriptor and moves bytes with pread and pwrite, which leave the file position alone.
 * File::open makes the object through its private constructor and hands out shared ownership; the
 * last owner to let go closes the descriptor. A failed system call's errno is picked up at once,
 * before another call can change it.
 */
#include "platform/host/File.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvos::host {

std::shared_ptr<File> File::open(const NativePath& path, Access access, Create create, int& error, bool emptied,
    bool ownerOnly) {
    if (emptied && access == Access::Read) {
        error = EINVAL;
        return nullptr;
    }
    int flags = emptied ? O_CLOEXEC | O_TRUNC : O_CLOEXEC;
    switch (access) {
        case Access::Read: flags |= O_RDONLY; break;
        case Access::Write: flags |= O_WRONLY; break;
        case Access::ReadWrite: flags |= O_RDWR; break;
    }
    if (create == Create::IfMissing) flags |= O_CREAT;
    if (create == Create::OnlyNew) flags |= O_CREAT | O_EXCL;
    // The mode counts only for a file made here; 0600 from the start leaves no moment in which
    // others could open a new one.
    int descriptor = ::open(path.c_str(), flags, ownerOnly ? 0600 : 0666);
    if (descriptor < 0) {
        error = errno;
        return nullptr;
    }
    // An existing file keeps its old mode through the open, and the umask can take bits from a new
    // one, so the mode is set once more.
    if (ownerOnly && fchmod(descriptor, 0600) != 0) {
        error = errno;
        ::close(descriptor);
        return nullptr;
    }
    // Only a read-only open succeeds on a folder.
    struct stat info {};
    if (access == Access::Read && fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(descriptor);
        error = EISDIR;
        return nullptr;
    }
    error = 0;
    return std::shared_ptr<File>(new File(descriptor));
}

File::~File() {
    ::close(mDescriptor);
}

int File::readAt(void* buffer, std::size_t count, std::uint64_t offset, std::size_t& done) {
    done = 0;
    // One pread may move less than asked, so the rest is asked for until the count is reached or 0
    // marks the end: 100 bytes wanted from a 60-byte file give 60, then 0, and the call ends with
    // done = 60 and no error.
    while (done < count) {
        ssize_t got = pread(mDescriptor, static_cast<char*>(buffer) + done, count - done,
                            static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int File::writeAt(const void* data, std::size_t count, std::uint64_t offset, std::size_t& done) {
    done = 0;
    while (done < count) {
        ssize_t put = pwrite(mDescriptor, static_cast<const char*>(data) + done, count - done,
                             static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

int File::size(std::uint64_t& bytes) const {
    struct stat info {};
    if (fstat(mDescriptor, &info) != 0) return errno;
    bytes = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int File::truncate(std::uint64_t bytes) {
    return ftruncate(mDescriptor, static_cast<off_t>(bytes)) == 0 ? 0 : errno;
}

const void* File::mapView(std::size_t bytes, int& error) const {
    if (bytes == 0) {
        error = EINVAL;
        return nullptr;
    }
    void* view = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, mDescriptor, 0);
    // mmap reports failure with MAP_FAILED, which is not null, hence the translation.
    if (view == MAP_FAILED) {
        error = errno;
        return nullptr;
    }
    error = 0;
    return view;
}

void File::unmapView(const void* view, std::size_t bytes) {
    if (view) munmap(const_cast<void*>(view), bytes);
}

}  // namespace tarvos::host
