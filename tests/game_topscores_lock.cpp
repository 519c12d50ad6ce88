// The table lock's own steps: a file this game has just put at a name is
// its own however the file system counts its names, what stands at the
// lock's name is cleared whatever it is, and a game that cannot take the
// lock pauses between tries.
#include "OtherGames.h"

#include <chrono>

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
        if (call == "flock" && held >= 0 && ++tries > 0 && std::chrono::steady_clock::now() > end) {
            ::close(held);
            held = -1;
        }
        return 0;
    };
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_LT(tries, 100) << "tries while another game held the lock";

    // What stands at the lock's name changes at every try: the lock file and
    // another file change places.
    const std::string other = lock + ".other";
    ::close(::open(other.c_str(), O_RDWR | O_CREAT, 0600));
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
