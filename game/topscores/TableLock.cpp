// The lock that games sharing a top-score table take turns on.
#include "TableLock.h"
#include "SafeFile.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace game {

namespace {

using Clock = std::chrono::steady_clock;

// How long a game waits for another game's save before it gives up, and
// how long it sleeps between tries.
constexpr auto Patience = std::chrono::seconds(5);
constexpr auto Pause = std::chrono::milliseconds(10);

// A lock file may be opened by its owner and by whoever else may write the
// table: anyone who can open it can hold its lock, and somebody who may only
// read the table must not be able to keep its writers waiting. A table still
// to be made is judged by the mode it will get.
mode_t LockModeFor(const fs::path& table) {
    struct stat file {};
    const mode_t tableMode =
        ::stat(table.c_str(), &file) == 0 ? file.st_mode : 0666 & ~CreationMask();
    mode_t mode = 0600;
    mode |= (tableMode & S_IWGRP) != 0 ? 0060 : 0;
    mode |= (tableMode & S_IWOTH) != 0 ? 0006 : 0;
    return mode;
}

// Whether somebody who may not write a file may read it, and so open it and
// hold its lock. No game locks such a file (earlier versions made them), so
// every game may remove one: whether a file is one is up to its mode alone,
// which games only ever widen to let both reading and writing in.
bool SomeMayOnlyRead(mode_t mode) {
    return ((mode & S_IRGRP) != 0 && (mode & S_IWGRP) == 0) ||
           ((mode & S_IROTH) != 0 && (mode & S_IWOTH) == 0);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` still leads to `file` itself, not through a link.
bool StillAt(const std::string& name, const struct stat& file) {
    struct stat now {};
    return ::lstat(name.c_str(), &now) == 0 && SameFile(now, file);
}

// Whether the file open at `fd` is the one at `name`.
bool IsAtName(const std::string& name, int fd) {
    struct stat open {};
    return fd >= 0 && ::fstat(fd, &open) == 0 && StillAt(name, open);
}

// Holds what stands at `path` without opening it (a link itself, a pipe,
// another user's file), so that its number is not given to a new file while
// this game decides about it; -1 with errno set.
int Pin(const std::string& path, struct stat& found) {
    const int pin = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (pin >= 0 && ::fstat(pin, &found) != 0) {
        ::close(pin); // errno stays fstat's
        return -1;
    }
    return pin;
}

// A lock file of this user's takes the table's group and the mode that lets
// the table's writers open it. It is never narrowed: a game of a user who
// could open it may be about to, and would be told its save failed.
void ShareWithWriters(int fd, const struct stat& lockFile, const fs::path& table, mode_t mode) {
    if (lockFile.st_uid != ::geteuid()) {
        return;
    }
    struct stat tableFile {};
    if (::stat(table.c_str(), &tableFile) == 0 && lockFile.st_gid != tableFile.st_gid) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), tableFile.st_gid);
    }
    const mode_t wanted = (lockFile.st_mode & 0666) | mode;
    if ((lockFile.st_mode & 07777) != wanted) {
        ::fchmod(fd, wanted);
    }
}

// The errors by which a file system says that it has no kernel locks (a
// network file system without its lock service); any other is a fault.
bool NoKernelLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP;
}

// This boot of this machine (every boot has an id of its own) and this
// process's pid namespace in it: a holder named in the same space can be
// looked for with kill(). Empty where either cannot be read.
std::string ProcessSpace() {
    std::ifstream bootFile("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(bootFile, boot);
    std::array<char, 64> space{};
    const ssize_t got = ::readlink("/proc/self/ns/pid", space.data(), space.size() - 1);
    if (boot.empty() || boot.find(' ') != std::string::npos || got <= 0) {
        return "";
    }
    return boot + " " + space.data();
}

} // namespace

TableLock::Result TableLock::Acquire(const fs::path& table) {
    LetGo();
    table_ = table;
    name_ = table.string() + ".lock";
    mode_ = LockModeFor(table);
    kernel_ = true;
    probe_.reset();
    error_ = 0;
    problem_.clear();
    const auto giveUp = Clock::now() + Patience;
    for (int retries = 0;;) {
        // Looks at what stands at the lock's name, and decides.
        struct stat found {};
        const int pin = Pin(name_, found);
        const int error = pin < 0 ? errno : 0;
        ProbeFolderToJudge(found);
        Step step;
        if (pin < 0) {
            step = error == ENOENT ? Publish(name_, fd_) : Fail(error, name_);
        } else if (Nobodys(name_, found) || (kernel_ && found.st_nlink != 1)) {
            // A file that has other names too is somebody's file linked here,
            // not a lock file: its group and mode stay as they are.
            step = Clear(found);
        } else if (kernel_) {
            step = Lock(name_, found, O_RDWR, fd_);
            if (step == Step::Held) {
                ShareWithWriters(fd_, found, table_, mode_);
            }
        } else {
            step = Step::Wait; // without kernel locks: a live game's lock file
        }
        if (pin >= 0) {
            ::close(pin);
        }
        switch (step) {
        case Step::Held: {
            // Old temporary files are a killed game's: no other game writes
            // the table now. Their age is the file system's, as a probe shows.
            const auto now = [this] { return FileSystemNow(ProbeFolder()); };
            for (const std::string& target : {table.string(), name_, MarkName()}) {
                RemoveStaleTemporaries(target, now);
            }
            return Result::Held;
        }
        case Step::Failed:
            return Result::Failed;
        case Step::NoKernelLocks:
            kernel_ = false; // games take turns on the lock file's being there
            [[fallthrough]];
        case Step::Again:
        case Step::Wait:
            if (Clock::now() >= giveUp) {
                return Result::Busy;
            }
            // Sleeps while another game holds the lock, and where what stands
            // at the name keeps changing (once or twice is nothing unusual).
            retries += step == Step::Wait ? 0 : 1;
            if (step == Step::Wait || retries > 2) {
                std::this_thread::sleep_for(Pause);
            }
            break;
        }
    }
}

TableLock::Step TableLock::Publish(const std::string& path, int& fd) {
    int made = -1;
    Step step = PutAtName(path, made);
    struct stat published {};
    if (step == Step::Held && (::fstat(made, &published) != 0 || !StillAt(path, published))) {
        step = Step::Again; // already gone: another game cleared the name
    } else if (step == Step::Held && !kernel_) {
        fd = made; // without kernel locks, the file's being there is the lock
        return step;
    } else if (step == Step::Held) {
        // Where kernel locks are kept per name (FUSE file systems that give
        // each name its own node), the file is taken through its name as any
        // game takes it, another game maybe first. It is this game's by its
        // identity, held open meanwhile, never by a link count that such file
        // systems report late.
        ::flock(made, LOCK_UN);
        step = Lock(path, published, O_RDWR, fd);
    }
    if (made >= 0) {
        ::close(made);
    }
    return step;
}

TableLock::Step TableLock::PutAtName(const std::string& path, int& made) {
    std::string temporary;
    made = MakeTemporaryFile(path, 0600, temporary);
    if (made < 0) {
        return Fail(errno, path); // ENOENT: the folder is gone
    }
    const Step step = Ready(made, path);
    // A link to the finished file takes the name only where nothing stands.
    const int linked = step == Step::Held ? ::link(temporary.c_str(), path.c_str()) : -1;
    const int error = errno;
    ::unlink(temporary.c_str());
    if (step != Step::Held || linked == 0) {
        return step;
    }
    if (error != EPERM && error != EOPNOTSUPP) {
        return error == EEXIST ? Step::Again : Fail(error, path);
    }
    // A file system without hard links: the file is made at the name. Such
    // file systems give all files one mode, so nobody sees this one with
    // another; a game that locks it before this one does holds it.
    ::close(made);
    made = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) {
        return errno == EEXIST ? Step::Again : Fail(errno, path);
    }
    return Ready(made, path);
}

TableLock::Step TableLock::Ready(int fd, const std::string& path) {
    if (kernel_ && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK   ? Step::Wait
               : NoKernelLocks(errno) ? Step::NoKernelLocks
                                      : Fail(errno, path);
    }
    // It names its holder: "<boot id> <pid namespace> <process>". Where that
    // cannot be written, the file is judged by its age alone.
    const std::string space = ProcessSpace();
    const std::string holder =
        (space.empty() ? "- -" : space) + " " + std::to_string(::getpid()) + "\n";
    (void)WriteAll(fd, reinterpret_cast<const unsigned char*>(holder.data()), holder.size());
    struct stat made {};
    if (::fstat(fd, &made) == 0) {
        ShareWithWriters(fd, made, table_, mode_);
    }
    return Step::Held;
}

TableLock::Step TableLock::Lock(const std::string& path, const struct stat& found, int access,
                                int& fd) {
    const int opened = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat file {};
    Step step = Step::Held;
    if (opened < 0 || ::fstat(opened, &file) != 0) {
        // Another user's lock file that this user may not open is told: its
        // owner's games may be holding it.
        const int error = errno;
        step = StillAt(path, found) ? Fail(error, path) : Step::Again;
    } else if (!SameFile(file, found)) {
        step = Step::Again;
    } else if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        step = error == EWOULDBLOCK || error == EINTR ? Step::Wait
               : NoKernelLocks(error)                 ? Step::NoKernelLocks
                                                      : Fail(error, path);
    } else if (!StillAt(path, found)) {
        // The game before this one may have removed the file while this one
        // waited (a failed first save takes its folder away): a lock on a
        // file no longer at the name keeps nobody out.
        step = Step::Again;
    }
    if (step == Step::Held) {
        fd = opened;
    } else if (opened >= 0) {
        ::close(opened);
    }
    return step;
}

TableLock::Step TableLock::Clear(const struct stat& found) {
    // Games clear the name one at a time, and only while what it holds is
    // still nobody's: one that removed a lock that another game had put there
    // meanwhile would let two games write at once.
    int mark = -1;
    Step step = TakeMark(mark);
    if (step != Step::Held) {
        return step;
    }
    step = IsAtName(MarkName(), mark) ? Remove(name_, found) : Step::Again;
    // The mark goes only while it is still this game's: without kernel
    // locks, a game stopped for a minute may have lost it to another game.
    if (IsAtName(MarkName(), mark)) {
        ::unlink(MarkName().c_str());
    }
    ::close(mark);
    return step;
}

TableLock::Step TableLock::TakeMark(int& fd) {
    const std::string mark = MarkName();
    struct stat found {};
    const int pin = Pin(mark, found);
    if (pin < 0) {
        return errno == ENOENT ? Publish(mark, fd) : Fail(errno, mark);
    }
    ProbeFolderToJudge(found);
    // A mark there is never taken over: once no game holds it (a killed
    // game's, or anything else) it goes, and the next try puts this game's.
    const Step step = kernel_ || Nobodys(mark, found) ? Remove(mark, found) : Step::Wait;
    ::close(pin);
    return step;
}

TableLock::Step TableLock::Remove(const std::string& path, const struct stat& found) {
    // What no game locks is judged again right before it goes: where files
    // are only looked at (FUSE, network file systems), a file removed
    // meanwhile may have passed its number to a newer lock file. A plain file
    // that a game may hold goes once this game holds its kernel lock (a game
    // publishing a file holds it before it has a name), opened for reading.
    int held = -1;
    struct stat now {};
    Step step = Step::Held;
    if (!Nobodys(path, found)) {
        step = Lock(path, found, O_RDONLY, held);
    } else if (::lstat(path.c_str(), &now) != 0 || !Nobodys(path, now)) {
        step = Step::Again;
    }
    // A name already gone is no failure: another game removed it first.
    if (step == Step::Held &&
        (S_ISDIR(found.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) != 0 &&
        errno != ENOENT) {
        // A folder that holds files; another user's file in a folder where
        // only owners may remove files.
        step = Fail(errno, path);
    }
    if (held >= 0) {
        ::close(held);
    }
    return step == Step::Held ? Step::Again : step;
}

bool TableLock::Nobodys(const std::string& path, const struct stat& found) const {
    // Only a plain file is a lock file, and only one that nobody may merely
    // read where the file system keeps modes: where it gives every file one
    // mode, every lock file would look like one that somebody may only read.
    return !S_ISREG(found.st_mode) ||
           (SomeMayOnlyRead(found.st_mode) && probe_ && probe_->ModesKept) ||
           (!kernel_ && LeftBehind(path, found));
}

bool TableLock::LeftBehind(const std::string& path, const struct stat& found) const {
    // No save takes a minute: by the file system's clock, which gave the
    // file its time and may run apart from this machine's.
    const auto touched =
        std::chrono::system_clock::time_point(std::chrono::seconds(found.st_mtim.tv_sec) +
                                              std::chrono::nanoseconds(found.st_mtim.tv_nsec));
    if (probe_ && FileSystemNow(*probe_) - touched > std::chrono::minutes(1)) {
        return true;
    }
    // Sooner where its holder ran in this process space and has gone, or is
    // this process, which holds no lock while it looks for one: the file is
    // then one it made while the file system still had kernel locks.
    std::array<char, 200> text{};
    struct stat read {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool same = fd >= 0 && ::fstat(fd, &read) == 0 && SameFile(read, found) &&
                      ::read(fd, text.data(), text.size() - 1) > 0;
    if (fd >= 0) {
        ::close(fd);
    }
    const std::string space = ProcessSpace() + " ";
    const long pid = same && space.size() > 1 && std::string_view(text.data()).starts_with(space)
                         ? std::strtol(text.data() + space.size(), nullptr, 10)
                         : 0;
    return pid > 0 &&
           (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH));
}

void TableLock::ProbeFolderToJudge(const struct stat& found) {
    if (S_ISREG(found.st_mode) && (SomeMayOnlyRead(found.st_mode) || !kernel_)) {
        ProbeFolder();
    }
}

const FolderProbe& TableLock::ProbeFolder() {
    if (!probe_) {
        probe_ = ProbeBeside(name_, mode_);
    }
    return *probe_;
}

TableLock::Step TableLock::Fail(int error, const std::string& path) {
    error_ = error;
    problem_ = ErrorText(error) + ": " + path;
    return Step::Failed;
}

bool TableLock::StillHeld() const {
    return IsAtName(name_, fd_);
}

void TableLock::LetGo() {
    if (fd_ < 0) {
        return;
    }
    // Without kernel locks, the file's being there is the lock.
    if (!kernel_ && StillHeld()) {
        ::unlink(name_.c_str());
    }
    ::close(fd_); // lets a kernel lock go
    fd_ = -1;
}

void TableLock::RemoveAndLetGo() {
    if (StillHeld()) {
        ::unlink(name_.c_str());
    }
    LetGo();
}

} // namespace game
