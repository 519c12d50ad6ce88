// The table lock's own steps: a file this game has just put at a name is
// its own however the file system counts its names, what stands at the
// lock's name is cleared whatever it is, a game that cannot take the lock
// pauses between tries, and the answers of the system calls that mean
// nothing is wrong are taken as such.
#include "OtherGames.h"

#include <chrono>
#include <cstring>

using namespace topscore_testing;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Why a test on bindfs with its defaults did not run.
constexpr const char* NoLateCounts =
    "no FUSE file system could be mounted here (it needs root, /dev/fuse and bindfs): a file "
    "system that counts a file's names late was not tried";

} // namespace

TEST(TopScoreSharing, WhereNamesAreCountedLateAFirstSavePutsOneLockFileInPlace) {
    Finished f;
    const BindFsView view(fs::path(f.file).parent_path(), "");
    if (!view.Mounted()) {
        GTEST_SKIP() << NoLateCounts;
    }
    // Right after this game has put its lock file at the name, bindfs still
    // counts the temporary name it removed: the file is this game's all the
    // same, and is not taken for somebody's file linked there.
    const std::string lock = f.file + ".lock";
    int linked = 0;
    const testing_support::FaultsOff restore;
    testing_support::BeforeCall = [&](std::string_view call, std::string_view path) {
        linked += call == "link" && path.starts_with(lock) ? 1 : 0;
        return 0;
    };
    EXPECT_EQ(f.Enter(250), 1);
    EXPECT_EQ(linked, 1) << "lock files and marks put at their names";
    EXPECT_EQ(f.Stored(), std::vector<int>{250});
}

TEST(TopScoreSharing, WhereNamesAreCountedLateWhatStandsAtTheLockNameIsCleared) {
    Finished f;
    const BindFsView view(fs::path(f.file).parent_path(), "");
    if (!view.Mounted()) {
        GTEST_SKIP() << NoLateCounts;
    }
    // A lock file that anybody may read, as earlier versions made them, and
    // then a link: each is cleared under the mark that this game has just
    // put in place, and the score placed.
    f.Store({300});
    const std::string lock = f.file + ".lock";
    WriteBytes(lock, {});
    ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
    EXPECT_EQ(f.Enter(250), 2);
    fs::remove(lock);
    fs::create_symlink("elsewhere", lock);
    EXPECT_EQ(f.Enter(225), 3);
    EXPECT_TRUE(f.t.host.messages.empty());
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 250, 225}));
    EXPECT_EQ(fs::symlink_status(lock).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(TopScoreFailures, AReadOnlyFileOfThePlayersLinkedAtTheLockNameIsTakenOffItUntouched) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300});
    const fs::path notes = f.folder.path() / "notes.txt";
    WriteBytes(notes, {'n'});
    ASSERT_EQ(::chmod(notes.c_str(), 0400), 0);
    ASSERT_EQ(::link(notes.c_str(), (f.file + ".lock").c_str()), 0);
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_TRUE(f.t.host.messages.empty());
    struct stat s {};
    ASSERT_EQ(::stat(notes.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0400u);
    EXPECT_EQ(s.st_nlink, 1u) << "still at the lock's name";
    EXPECT_EQ(ReadBytes(notes), Bytes{'n'});
}

TEST(TopScoreSharing, AGameThatCannotTakeTheLockPausesBetweenTries) {
    // For 300 ms this game cannot take the lock: polling all that while
    // would keep a processor and the file server busy.
    Finished f;
    f.Store({300});
    const std::string lock = f.file + ".lock";
    const testing_support::FaultsOff restore;
    int tries = 0;
    auto end = std::chrono::steady_clock::now() + 300ms;
    // Another game holds the lock.
    int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    testing_support::BeforeCall = [&](std::string_view call, std::string_view) {
        if (call == "flock" && held >= 0) {
            ++tries;
            if (std::chrono::steady_clock::now() > end) {
                ::close(held);
                held = -1;
            }
        }
        return 0;
    };
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_LT(tries, 100) << "tries while another game held the lock";

    // What stands at the lock's name changes at every try: the lock file and
    // another file change places.
    const std::string other = lock + ".other";
    ::close(::open(other.c_str(), O_RDWR | O_CREAT, 0600));
    if (::renameat2(AT_FDCWD, lock.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) {
        GTEST_SKIP() << "this file system cannot exchange two names: " << std::strerror(errno);
    }
    tries = 0;
    end = std::chrono::steady_clock::now() + 300ms;
    testing_support::BeforeCall = [&](std::string_view call, std::string_view) {
        if (call == "flock" && std::chrono::steady_clock::now() < end) {
            ++tries;
            EXPECT_EQ(::renameat2(AT_FDCWD, lock.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE),
                      0);
        }
        return 0;
    };
    EXPECT_EQ(f.Enter(225), 3);
    EXPECT_LT(tries, 100) << "tries while what stands at the lock's name changed";
}

TEST(TopScoreSharing, EitherAnswerThatMeansNoKernelLocksHasGamesTakeTurnsWithout) {
    // A network file system without its lock service answers ENOLCK or
    // EOPNOTSUPP.
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        Finished f;
        f.Store({300});
        const testing_support::FaultsOff restore;
        testing_support::BeforeCall = [error](std::string_view call, std::string_view) {
            return call == "flock" ? error : 0;
        };
        EXPECT_EQ(f.Enter(250), 2) << std::strerror(error);
        EXPECT_FALSE(fs::exists(f.file + ".lock")) << "made for the save and removed after it";
    }
}

TEST(TopScoreSharing, WhereThereAreNoHardLinksTheLockFileIsMadeAtItsName) {
    // FAT, exFAT, and CIFS without unix extensions refuse link().
    for (const bool noLocks : {false, true}) {
        Finished f;
        f.Store({300});
        const testing_support::FaultsOff restore;
        testing_support::NoLocks = noLocks;
        testing_support::BeforeCall = [](std::string_view call, std::string_view) {
            return call == "link" ? EPERM : 0;
        };
        EXPECT_EQ(f.Enter(250), 2) << "without kernel locks: " << noLocks;
        EXPECT_EQ(fs::exists(f.file + ".lock"), !noLocks) << "kept only where there are locks";
    }
}

TEST(TopScoreSharing, ANameAnotherGameRemovedFirstIsNoFailure) {
    Finished f;
    f.Store({300});
    const std::string lock = f.file + ".lock";
    // Right before this game removes what stands at a name, another game
    // does: a pipe at the lock's name at a save, then at Clear Table the
    // pipe again and the table.
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    const testing_support::FaultsOff restore;
    testing_support::BeforeCall = [&](std::string_view call, std::string_view path) {
        if (call == "unlink" && (path == lock || path == f.file)) {
            fs::remove(std::string(path));
        }
        return 0;
    };
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_TRUE(f.t.host.messages.empty());
    fs::remove(lock);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    EXPECT_EQ(DeleteTopScoreTable(f.file), "");
}

TEST(TopScoreSharing, AMarkThatIsNoLongerThisGamesIsLeftToTheGameThatHoldsIt) {
    Finished f;
    f.Store({300});
    const std::string lock = f.file + ".lock";
    const std::string mark = lock + ".clearing";
    // Without kernel locks, this game stops for a minute as it clears a pipe
    // from the lock's name: its mark counts as left behind, and another
    // game puts its own in place.
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    const std::string line = HolderLineOf(::getppid());
    const Bytes others(line.begin(), line.end());
    bool taken = false;
    const testing_support::FaultsOff restore;
    testing_support::NoLocks = true;
    testing_support::BeforeCall = [&](std::string_view call, std::string_view path) {
        if (call == "unlink" && path == lock && !taken) {
            taken = true;
            fs::remove(mark);
            WriteBytes(mark, others);
        }
        return 0;
    };
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_TRUE(taken);
    EXPECT_EQ(ReadBytes(mark), others);
}

TEST(TopScoreSharing, ALockFileIsOpenedToTheGroupOnceTheTableIs) {
    const mode_t mask = ::umask(022);
    Finished f;
    EXPECT_EQ(f.Enter(250), 1);
    // The player lets the group write the table: the lock file, which only
    // the player could open, is the group's too at the next save.
    ASSERT_EQ(::chmod(f.file.c_str(), 0664), 0);
    EXPECT_EQ(f.Enter(225), 2);
    ::umask(mask);
    EXPECT_EQ(fs::status(f.file + ".lock").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write);
}

TEST(TopScoreSharing, ALockFileThisGameKeptIsLeftBehindOnceKernelLocksAreGone) {
    Finished f;
    EXPECT_EQ(f.Enter(250), 1);
    // The lock file, kept for later games and naming this game, stays when
    // the file server's lock service stops.
    const testing_support::FaultsOff restore;
    testing_support::NoLocks = true;
    EXPECT_EQ(f.Enter(225), 2);
}
