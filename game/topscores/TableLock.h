// An advisory lock on one top-score table, held from before its read until
// after its write, so that games in other processes sharing the table (two
// sessions, a home shared between machines) take turns and lose no score.
// The lock is the file "<table>.lock" beside the table. Plain C++ over the
// system's file and lock calls.
#pragma once

#include "SafeFile.h"

#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace game {

class TableLock {
public:
    enum class Result {
        Held,   // the lock is this game's until the object goes
        Busy,   // another game held it for several seconds
        Failed, // it could not be taken: Error() and Problem() tell why
    };

    TableLock() = default;
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;
    ~TableLock() { LetGo(); }

    // `table` is the table's file with its links followed. Waits a few
    // seconds at most for another game to finish, sleeping between tries.
    //
    // The lock file is only ever put at its name whole (its group, mode and
    // holder already given) and without replacing anything, and a lock is
    // this game's only once the file it locked is still the one at the name.
    // It is kept for later games, and may be opened by its owner and by
    // whoever else may write the table. What stands at the name that no game
    // would lock (a pipe, a link, an empty folder, a file that has other
    // names too, a file that somebody may only read, as earlier versions
    // made them) is removed first, never changed. A file system without
    // kernel locks has games take turns on the lock file's being there
    // instead: it is made for the save and removed after it, and one whose
    // holder is gone from this machine's process space, or that is over a
    // minute old by the file system's clock, is removed.
    //
    // Failed with ENOENT when the table's folder is gone; with any other
    // error (another user's lock file that this user may not open, a folder
    // holding files at the name, no file descriptor left) the caller must
    // not write the table.
    Result Acquire(const std::filesystem::path& table);

    // Whether the lock held is a kernel lock. Without one, a game stopped
    // for over a minute may lose the lock: the caller checks StillHeld()
    // right before it writes, and reads its work back.
    bool KernelLock() const { return kernel_; }

    // Whether the lock file at the name is still the one this game holds.
    bool StillHeld() const;

    int Error() const { return error_; }
    // The error with the name it concerns, for a message.
    const std::string& Problem() const { return problem_; }

    // Removes the lock file while it is still held, then lets the lock go:
    // for a save that takes away the folder it made. Games waiting on the
    // file find it gone once they have it, and start again.
    void RemoveAndLetGo();

private:
    // What one try at a name came to. No try waits: Acquire alone sleeps.
    enum class Step {
        Held,          // the file's descriptor is given
        Again,         // what stands there changed or was removed: look again
        Wait,          // another game holds it
        NoKernelLocks, // flock() says the file system has none
        Failed,        // Error() and Problem() tell why
    };

    // Puts a new file of this game's at `path` (the lock's or the mark's) where
    // nothing stands, made Ready() first (locked, naming its holder, shared with
    // the table's writers), then holds it through its name as any game would.
    Step Publish(const std::string& path, int& fd);
    Step PutAtName(const std::string& path, int& made);
    Step Ready(int fd, const std::string& path);
    // Takes the kernel lock of `found` at `path`, opened with `access`, if free.
    Step Lock(const std::string& path, const struct stat& found, int access, int& fd);
    // Removes `found`, which no game holds, from the lock's name while this
    // game holds the mark "<lock>.clearing".
    Step Clear(const struct stat& found);
    // One try at the mark: this game's own is put where nothing stands, and
    // what stands there that no game holds is removed at once.
    Step TakeMark(int& fd);
    // Removes `found` from `path` while it is still nobody's, never changed.
    Step Remove(const std::string& path, const struct stat& found);
    // Whether `found` at `path` is nothing a game holds: no lock file (by its
    // mode, as the probe judges), or without kernel locks one its holder left.
    bool Nobodys(const std::string& path, const struct stat& found) const;
    bool LeftBehind(const std::string& path, const struct stat& found) const;
    // Make a file beside the lock for a moment, once a save, to see what the
    // folder's file system does: where `found` is judged by its mode or age.
    void ProbeFolderToJudge(const struct stat& found);
    const FolderProbe& ProbeFolder();
    std::string MarkName() const { return name_ + ".clearing"; }
    Step Fail(int error, const std::string& path);
    void LetGo();

    std::filesystem::path table_;
    std::string name_;
    mode_t mode_ = 0600;
    int fd_ = -1;
    bool kernel_ = true;
    std::optional<FolderProbe> probe_;
    int error_ = 0;
    std::string problem_;
};

} // namespace game
