// The system calls that FaultyCalls.h can make fail. Defined in the test
// program, they take the place of the C library's for the game's code too.
#include "FaultyCalls.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

// When set, flock fails with ENOLCK, unless the BeforeCall hook already chose an error for it.
bool NoLocks = false;
// When set, renameat2 with RENAME_NOREPLACE fails with EINVAL, as on a file system without that
// flag.
bool NoReplaceUnsupported = false;
// One-shot: runs once after the next successful rename, with the destination path, and is then
// cleared.
std::function<void(const char* to)> AfterNextRename;
// Gets the call's name and path (empty for calls on a descriptor) and returns an errno to fail
// with, or 0 to let the call through.
std::function<int(std::string_view call, std::string_view path)> BeforeCall;
// Added to the seconds of every CLOCK_REALTIME reading.
std::chrono::seconds ClockAhead{0};
// Maps the permission bits that stat calls report for regular files.
std::function<mode_t(mode_t)> SeenMode;

} // namespace testing_support

namespace {

// Set while a hook runs, so any wrapped call the hook makes goes straight through instead of
// calling the hook again; thread_local keeps one thread's hook from muting another's.
thread_local bool inHook = false;

// The error number the hook asks the call to fail with, or 0.
int Before(const char* call, const char* path = "") {
    // A local copy keeps the function alive if the hook assigns the global while it runs.
    const auto hook = testing_support::BeforeCall; // a hook may clear itself
    if (!hook || inHook) {
        return 0;
    }
    inHook = true;
    const int error = hook(call, path);
    inHook = false;
    return error;
}

// The result of a system call, or -1 with `error` in errno.
int Run(int error, long result) {
    if (error != 0) {
        errno = error;
        return -1;
    }
    // Raw syscall results are long; on failure syscall already leaves -1 with errno set.
    return static_cast<int>(result);
}

int Seen(int result, struct stat* file) {
    // Only a successful stat of a regular file is changed: the type stays S_IFREG and the 07777
    // bits come from SeenMode, e.g. 0644 turned into 0444 by the hook.
    if (result == 0 && testing_support::SeenMode && S_ISREG(file->st_mode)) {
        file->st_mode = S_IFREG | (testing_support::SeenMode(file->st_mode & 07777) & 07777);
    }
    return result;
}

} // namespace

// Each wrapper reaches the kernel through syscall, because these definitions take the place of the
// library's functions and calling those would come back here.
extern "C" int flock(int fd, int operation) noexcept {
    const int error = Before("flock");
    if (error == 0 && testing_support::NoLocks) {
        return Run(ENOLCK, 0);
    }
    return error != 0 ? Run(error, 0) : static_cast<int>(::syscall(SYS_flock, fd, operation));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    const int error = Before("fchmod");
    return error != 0 ? Run(error, 0) : static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

// Reported as "readlink", so one hook name covers both entry points.
extern "C" ssize_t readlinkat(int folder, const char* path, char* text, size_t size) noexcept {
    const int error = Before("readlink", path);
    return error != 0 ? Run(error, 0) : ::syscall(SYS_readlinkat, folder, path, text, size);
}

// Forwards instead of making its own syscall, so the hook runs once per call.
extern "C" ssize_t readlink(const char* path, char* text, size_t size) noexcept {
    return readlinkat(AT_FDCWD, path, text, size);
}

extern "C" int fsync(int fd) {
    const int error = Before("fsync");
    return error != 0 ? Run(error, 0) : static_cast<int>(::syscall(SYS_fsync, fd));
}

// The hook sees the new name, not the existing one.
extern "C" int link(const char* from, const char* to) noexcept {
    const int error = Before("link", to);
    return error != 0 ? Run(error, 0)
                      : static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int unlink(const char* path) noexcept {
    const int error = Before("unlink", path);
    return error != 0 ? Run(error, 0)
                      : static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

// The stat family has no BeforeCall step; only SeenMode changes its result.
extern "C" int fstat(int fd, struct stat* file) noexcept {
    return Seen(static_cast<int>(::syscall(SYS_fstat, fd, file)), file);
}

extern "C" int stat(const char* path, struct stat* file) noexcept {
    return Seen(static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, file, 0)), file);
}

extern "C" int lstat(const char* path, struct stat* file) noexcept {
    return Seen(
        static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, file, AT_SYMLINK_NOFOLLOW)),
        file);
}

extern "C" int clock_gettime(clockid_t clock, struct timespec* time) noexcept {
    const int result = static_cast<int>(::syscall(SYS_clock_gettime, clock, time));
    // Only the realtime clock is shifted; e.g. ClockAhead of 3600 adds an hour, while monotonic
    // readings stay as they are.
    if (result == 0 && clock == CLOCK_REALTIME) {
        time->tv_sec += testing_support::ClockAhead.count();
    }
    return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
    if (testing_support::NoReplaceUnsupported && (flags & RENAME_NOREPLACE) != 0) {
        return Run(EINVAL, 0);
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

// The hook sees the destination; renameat itself is not wrapped here, so it goes to the library.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int error = Before("rename", to);
    const int result = error != 0 ? Run(error, 0) : ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0 && testing_support::AfterNextRename) {
        // Taken out and cleared before it runs, so a rename made inside the hook does not fire it
        // again.
        const auto hook = std::move(testing_support::AfterNextRename);
        testing_support::AfterNextRename = nullptr;
        hook(to);
    }
    return result;
}
