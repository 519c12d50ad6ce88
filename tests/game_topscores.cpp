// The top-score file: its bytes, the insertion of a finished game and what
// damaged, foreign or unwritable files do.
#include "FaultyCalls.h"
#include "TopScoreFixture.h"
#include "game/topscores/TopScoreAdoption.h"
#include "game/topscores/Windows1252.h"

#include <cerrno>
#include <random>
#include <string_view>

#include <sys/stat.h>

using namespace topscore_testing;

// ScoreTableNumber picks one of four tables: in the cases checked, the first argument at 4 gives
// tables 1 and 2, any other value gives 3 and 4, and the second argument at 5 gives the odd table.
// So (0,0) falls to table 4, like (1,4). TopScoreFileName appends "scores/scores<n>.dat" to the
// folder exactly as given, trailing slash included.
TEST(TopScoreFileNames, TableFollowsColumnsAndDice) {
    EXPECT_EQ(ScoreTableNumber(4, 5), 1);
    EXPECT_EQ(ScoreTableNumber(4, 4), 2);
    EXPECT_EQ(ScoreTableNumber(1, 5), 3);
    EXPECT_EQ(ScoreTableNumber(1, 4), 4);
    EXPECT_EQ(ScoreTableNumber(0, 0), 4);
    EXPECT_EQ(TopScoreFileName("/opt/q/", 3), "/opt/q/scores/scores3.dat");
}
// ScoresPath points at a data folder that does not exist yet, so the save must create every folder
// on the way. Enter returns the place the score took.
TEST(TopScoreInsertion, MissingFolderAndFileBecomeTableWithScoreAtPlaceOne) {
    Finished f;
    f.t.prog.ScoresPath = f.folder.appPath() + "share/Quorvane/Quorvane2/";
    f.file = TopScoreFileName(f.t.prog.ScoresPath, 2);
    f.t.host.today = "12/08/2026";
    EXPECT_EQ(f.Enter(187), 1);
    // The table is written under ScoresPath, so the program folder of the fixture stays empty.
    EXPECT_TRUE(std::filesystem::is_empty(f.programFolder.path())) << "kept in the data folder";
    EXPECT_TRUE(f.t.host.messages.empty());
    EXPECT_EQ(f.t.prog.NewScoreValue, 187);
    EXPECT_TRUE(f.t.prog.ShowNewScore);
    EXPECT_TRUE(f.t.prog.OpenedFromBoard);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Ann       ");
    EXPECT_EQ(f.t.prog.NewScore.Date, "12/08/2026");

    const Bytes bytes = ReadBytes(f.file);
    // 484 bytes hold 20 places of 24 bytes (10 name, 4 score, 10 date) plus a 4-byte end mark: 20
    // * 24 + 4 = 484.
    ASSERT_EQ(bytes.size(), 484u);
    EXPECT_EQ(TextAt(bytes, 0), "Ann       ");
    EXPECT_EQ(Int32At(bytes, 10), 187);
    EXPECT_EQ(TextAt(bytes, 14), "12/08/2026");
    for (int k = 2; k <= 20; ++k) {
        // Place k starts at (k - 1) * 24. For k = 2 that is 24, with the score at 34 and the date
        // at 38.
        const std::size_t at = (k - 1) * 24;
        EXPECT_EQ(TextAt(bytes, at), EmptyText) << k;
        // Every unused place holds the score -9999 and blank texts.
        EXPECT_EQ(Int32At(bytes, at + 10), -9999) << k;
        EXPECT_EQ(TextAt(bytes, at + 14), EmptyText) << k;
    }
    // The end mark after the twentieth place is the int32 value 1.
    EXPECT_EQ(Int32At(bytes, 480), 1);
}

// A zero-byte file is handled like a missing one: the score takes place 1, no message is shown,
// and a full 484-byte table replaces the file.
TEST(TopScoreInsertion, EmptyFileCountsAsNoTable) {
    Finished f;
    WriteBytes(f.file, {});
    EXPECT_EQ(f.Enter(50), 1);
    EXPECT_TRUE(f.t.host.messages.empty());
    EXPECT_EQ(ReadBytes(f.file).size(), 484u);
}

// A new score goes below every stored score equal to it. 300 into {300,250,250,100} lands at place
// 2, and 250 then lands at place 5, after both 250s.
TEST(TopScoreInsertion, TieGoesBelowEqualScores) {
    Finished f;
    f.Store({300, 250, 250, 100});
    EXPECT_EQ(f.Enter(300), 2);
    EXPECT_EQ(f.Enter(250), 5);
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 300, 250, 250, 250, 100}));
    const auto places = ReadTopScoreTable(f.file).Places;
    EXPECT_EQ(places[0].Name, "P300      "); // the stored 300 keeps place 1
    EXPECT_EQ(places[1].Name, "Ann       ");
}

// A full table holds 400 down to 210 in steps of 10, so place 20 holds 210.
TEST(TopScoreInsertion, FullTable) {
    Finished f;
    f.Store({400, 390, 380, 370, 360, 350, 340, 330, 320, 310,
             300, 290, 280, 270, 260, 250, 240, 230, 220, 210});
    const Bytes before = ReadBytes(f.file);

    // A score that only equals place 20 does not get in. The check against before shows that a
    // rejected score leaves the file byte for byte as it was.
    EXPECT_EQ(f.Enter(210), -1) << "equal to place 20";
    EXPECT_EQ(f.Enter(5), -1);
    EXPECT_EQ(ReadBytes(f.file), before);

    // 215 beats 210, so it takes place 20 and pushes 210 out. 220 moves nothing and stays at index
    // 18.
    EXPECT_EQ(f.Enter(215), 20);
    auto scores = f.Stored();
    EXPECT_EQ(scores.back(), 215);
    EXPECT_EQ(scores[18], 220);

    // 365 falls between 370 (place 4) and 360, so it takes place 5. Each place below moves down
    // one, and 220, the old place 20, drops out.
    EXPECT_EQ(f.Enter(365), 5);
    scores = f.Stored();
    ASSERT_EQ(scores.size(), 20u);
    EXPECT_EQ(scores[3], 370);
    EXPECT_EQ(scores[4], 365);
    EXPECT_EQ(scores[5], 360);
    EXPECT_EQ(scores.back(), 220) << "the old place 20 dropped out";
    EXPECT_EQ(ReadBytes(f.file).size(), 484u);
}

// An open table has unused places at -9999, so a negative total such as -35 still takes the next
// free place below 120.
TEST(TopScoreInsertion, NegativeTotalTakesAPlaceInAnOpenTable) {
    Finished f;
    f.Store({120});
    EXPECT_EQ(f.Enter(-35), 2);
    EXPECT_EQ(f.Stored(), (std::vector<int>{120, -35}));
}

// In this one Finished f, each Enter adds to the same table, so only NewScore.Name is checked
// after each call.
TEST(TopScoreInsertion, NameByPlayerOnTurn) {
    Finished f;
    f.t.prog.Settings.Player2 = FixedText10("Bob");
    f.t.board.StatusBar1.Panels[1].Text = FixedText10("Bob");
    f.Enter(10);
    // With one player, the name is Player1 even though the status panel shows Bob.
    EXPECT_EQ(f.t.prog.NewScore.Name, "Ann       ") << "one player: always Player1";

    // With two players, the text of panel 1 chooses the name. In these cases the padded "Ann"
    // gives Player1, and every other text gives Player2.
    f.t.prog.Settings.NumberOfPlayers = 2;
    f.Enter(10);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Bob       ");
    f.t.board.StatusBar1.Panels[1].Text = FixedText10("Ann");
    f.Enter(10);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Ann       ");
    // The unpadded "Ann" does not match Player1's ten-character form, so the name falls to
    // Player2, Bob.
    f.t.board.StatusBar1.Panels[1].Text = "Ann"; // not the padded form
    f.Enter(10);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Bob       ");
}

// Names and dates are cut to ten characters. "Alexandrina Smith" keeps "Alexandrin", and the long
// date keeps "Wednesday,". Shorter texts are padded with spaces.
TEST(TopScoreRecords, NamesAndDatesAreCutOrPadded) {
    Finished f;
    f.t.prog.Settings.Player1 = "Alexandrina Smith";
    f.t.host.today = "Wednesday, 12 August 2026";
    f.Enter(99);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Alexandrin");
    EXPECT_EQ(f.t.prog.NewScore.Date, "Wednesday,");
    const Bytes bytes = ReadBytes(f.file);
    EXPECT_EQ(TextAt(bytes, 0), "Alexandrin");
    EXPECT_EQ(TextAt(bytes, 14), "Wednesday,");

    // "Al" becomes "Al" plus eight spaces, and "1/2/26" gets four spaces.
    EXPECT_EQ(MakeScoreRecord("Al", 1, "1/2/26").Name, "Al        ");
    EXPECT_EQ(MakeScoreRecord("Al", 1, "1/2/26").Date, "1/2/26    ");
}

TEST(TopScoreRecords, TextsAreWindows1252OnDiskAndUtf8InMemory) {
    // Ten characters fill the field even when they take more UTF-8 bytes.
    const ScoreRecord record = MakeScoreRecord("\xC3\x89milie Z\xC3\xB6llner", 7, "x");
    // The cut counts characters, not bytes. The two accented letters take two UTF-8 bytes each, so
    // the in-memory name is 12 bytes long, but it is still ten characters.
    EXPECT_EQ(record.Name, "\xC3\x89milie Z\xC3\xB6l");
    auto bytes = EncodeScoreRecord(record);
    // On disk each of those ten characters is one byte, so the name field is exactly ten bytes.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "\xC9milie Z\xF6l");
    EXPECT_EQ(DecodeScoreRecord(bytes.data()).Name, record.Name);

    // The letters and marks of 0x80 to 0x9F, both ways.
    const std::string marks = "“Œ€” ‘œ’™";
    bytes = EncodeScoreRecord(MakeScoreRecord("x", 1, marks));
    // Each mark is one byte on disk. The nine-character date is padded with one space to fill its
    // ten-byte field.
    EXPECT_EQ(std::string(bytes.begin() + 14, bytes.end()), "\x93\x8C\x80\x94 \x91\x9C\x92\x99 ");
    // Decoding returns the UTF-8 marks, followed by the padding space.
    EXPECT_EQ(DecodeScoreRecord(bytes.data()).Date, marks + " ");

    Finished f;
    f.t.prog.Settings.Player1 = "Šime Željko";
    f.Enter(40);
    const std::string cut = "Šime Željk"; // ten characters
    EXPECT_EQ(f.t.prog.NewScore.Name, cut);
    // The literal is split because a hex escape takes every hex digit that follows it, and 'e' is
    // a hex digit. Without the split, 'e' would be read as part of the escape.
    EXPECT_EQ(TextAt(ReadBytes(f.file), 0), "\x8Aime \x8E"
                                            "eljk");
    EXPECT_EQ(ReadTopScoreTable(f.file).Places[0].Name, cut);

    // A character that Windows-1252 cannot hold is stored as '?'.
    f.t.prog.Settings.Player1 = "Małgorzata";
    // 30 is below the stored 40, so this record is the second place, at byte offset 24.
    f.Enter(30);
    EXPECT_EQ(TextAt(ReadBytes(f.file), 24), "Ma?gorzata");
    // The '?' also replaces the letter in memory, so NewScore shows exactly what was stored.
    EXPECT_EQ(f.t.prog.NewScore.Name, "Ma?gorzata");
    // The lone "\xC3" before '|' gives one '?', while the two-byte overlong form gives two. So
    // each byte of an overlong sequence is replaced on its own.
    EXPECT_EQ(ToWindows1252("\xC2\x80|\xF0\x9F\x8E\xB2|a\xFF|\xC3|\xC0\x80"), "?|?|a?|?|??")
        << "a control of 0x80-0x9F, a four-byte character, broken and overlong UTF-8";
    EXPECT_EQ(FromWindows1252("\x81\x8D\x8F\x90\x9D\xFF"), "?????ÿ") << "bytes with no character";

    // A table written elsewhere with Windows-1252 names reads back.
    auto foreign = EncodeScoreRecord(MakeScoreRecord("", 500, "1.2.2026"));
    const std::string name = "\x84\x8A\x9A\x8E\x9E\x9F\x85\x96\x97\x93";
    std::copy(name.begin(), name.end(), foreign.begin());
    WriteBytes(f.file, Bytes(foreign.begin(), foreign.end()));
    EXPECT_EQ(ReadTopScoreTable(f.file).Places[0].Name, "„ŠšŽžŸ…–—“");
}

TEST(TopScoreRecords, ControlCharactersAreStoredAsQuestionMarksAndReadBack) {
    Finished f;
    f.t.prog.Settings.Player1 = std::string("Ann\tLee\x7F") + '\0';
    f.t.host.today = "12/08\n2026";
    EXPECT_EQ(f.Enter(99), 1);
    EXPECT_EQ(f.t.prog.NewScore.Name, "Ann?Lee?? ");
    EXPECT_EQ(f.t.prog.NewScore.Date, "12/08?2026");
    const TopScoreTable table = ReadTopScoreTable(f.file);
    // A '?' from a replaced character does not count as damage, so the table reads back Clean and
    // no message is shown.
    EXPECT_EQ(table.State, TopScoreFileState::Clean) << table.Problem;
    EXPECT_EQ(table.Places[0].Name, "Ann?Lee?? ");
    EXPECT_EQ(table.Places[0].Score, 99);
    EXPECT_TRUE(f.t.host.messages.empty());
}

TEST(TopScoreFileFormat, WrittenTableReadsBackFieldByField) {
    TempFolder folder;
    const std::string file = TopScoreFileName(folder.appPath(), 1);
    TopScorePlacesArray places;
    // 0x012345 is 74565. Its bytes show the byte order checked at 207 to 210.
    places[0] = MakeScoreRecord("Big", 0x012345, "03/01/2026");
    places[1] = MakeScoreRecord("Ann", 1234, "31/12/2025");
    // Split for the same reason as 156: 'a' would otherwise extend the hex escape.
    places[2] = MakeScoreRecord("B\xC3\xA9"
                                "a",
                                0, "01/01/2026");
    places[3] = MakeScoreRecord("Cy", -12, "02/01/2026");
    // WriteTopScoreTable returns an empty string on success and a message otherwise.
    ASSERT_EQ(WriteTopScoreTable(file, places), "");

    const Bytes bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 484u);
    EXPECT_EQ(TextAt(bytes, 0), "Big       ");
    // little-endian
    EXPECT_EQ(bytes[10], 0x45);
    EXPECT_EQ(bytes[11], 0x23);
    EXPECT_EQ(bytes[12], 0x01);
    EXPECT_EQ(bytes[13], 0x00);
    EXPECT_EQ(TextAt(bytes, 14), "03/01/2026");
    // Place 2 starts at 24, so its score is at 34.
    EXPECT_EQ(Int32At(bytes, 24 + 10), 1234);
    EXPECT_EQ(TextAt(bytes, 48), "B\xE9"
                                 "a       ");
    EXPECT_EQ(Int32At(bytes, 48 + 10), 0);
    EXPECT_EQ(TextAt(bytes, 48 + 14), "01/01/2026");
    EXPECT_EQ(Int32At(bytes, 72 + 10), -12);
    // Places 5 to 20 were never set, so they are written as empty places.
    EXPECT_EQ(TextAt(bytes, 96), EmptyText);
    EXPECT_EQ(Int32At(bytes, 96 + 10), -9999);
    EXPECT_EQ(Int32At(bytes, 480), 1);

    const TopScoreTable table = ReadTopScoreTable(file);
    EXPECT_EQ(table.State, TopScoreFileState::Clean);
    EXPECT_EQ(table.Problem, "");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(table.Places[i].Name, places[i].Name) << i;
        EXPECT_EQ(table.Places[i].Score, places[i].Score) << i;
        EXPECT_EQ(table.Places[i].Date, places[i].Date) << i;
    }
    // Only the table remains in the scores folder after a write: no temporary copy or lock file is
    // left behind.
    EXPECT_EQ(FilesIn(folder.path() / "scores"), (std::vector<std::string>{"scores1.dat"}));
}

// An empty place is known by its -9999 score alone. Any name and date written with it are read
// back unchanged.
TEST(TopScoreFileFormat, ReadingKeepsTheTextsOfAnEmptyPlace) {
    TempFolder folder;
    const std::string file = TopScoreFileName(folder.appPath(), 4);
    TopScorePlacesArray places = TableOf({90});
    places[1].Name = "Old name  ";
    places[1].Date = "1999      ";
    ASSERT_EQ(WriteTopScoreTable(file, places), "");
    const TopScoreTable table = ReadTopScoreTable(file);
    EXPECT_EQ(table.State, TopScoreFileState::Clean);
    EXPECT_EQ(table.Places[1].Name, "Old name  ");
    EXPECT_EQ(table.Places[1].Score, -9999);
}

// A missing table is not an error: the state is Missing, Problem is empty, and all twenty places
// are empty with blank texts.
TEST(TopScoreFileFormat, MissingTableReadsAsTwentyEmptyPlacesAndDeletes) {
    TempFolder folder;
    const std::string file = TopScoreFileName(folder.appPath(), 3);
    TopScoreTable table = ReadTopScoreTable(file);
    EXPECT_EQ(table.State, TopScoreFileState::Missing);
    EXPECT_EQ(table.Problem, "");
    for (const auto& place : table.Places) {
        EXPECT_TRUE(IsEmptyPlace(place));
        EXPECT_EQ(place.Name, EmptyText);
    }
    EXPECT_EQ(FindTopScoreFile(file), TopScoreFilePresence::Absent);
    // Deleting an absent table also returns an empty string.
    EXPECT_EQ(DeleteTopScoreTable(file), "") << "nothing to delete is no failure";

    // After a write, the file is found as Present, and a delete makes it Absent again.
    ASSERT_EQ(WriteTopScoreTable(file, TableOf({1})), "");
    EXPECT_EQ(FindTopScoreFile(file), TopScoreFilePresence::Present);
    EXPECT_EQ(DeleteTopScoreTable(file), "");
    EXPECT_EQ(FindTopScoreFile(file), TopScoreFilePresence::Absent);
}

// ---- Files that cannot be used as they are ------------------------------

TEST(TopScoreFailures, FolderThatCannotBeCreated) {
    // Root ignores permission bits, so this permission-based failure could not happen when the
    // test runs as root.
    SKIP_AS_ROOT();
    Finished f;
    // The data folder may not be written, so no scores folder can be made.
    std::filesystem::permissions(f.folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // With owner write removed from the data folder, no scores folder can be created there, and
    // the save must report that.
    ExpectNotSaved(f);
    // Owner write is given back so the folder is left as it was.
    std::filesystem::permissions(f.folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// Something other than a folder at the "scores" name must not read as "no table yet". The relative
// link target "gone" does not exist, so the link dangles.
TEST(TopScoreFailures, AFileOrADanglingLinkInTheScoresFolderPlaceIsNoEmptyTable) {
    for (const bool link : {false, true}) {
        Finished f;
        const auto scores = f.folder.path() / "scores";
        if (link) {
            std::filesystem::create_symlink("gone", scores);
        } else {
            WriteBytes(scores, {'x'});
        }
        // CannotTell, not Absent: an empty table would otherwise be written over whatever is
        // there.
        EXPECT_EQ(FindTopScoreFile(f.file), TopScoreFilePresence::CannotTell) << link;
        ExpectUnreadable(f);
    }
}

// The table's name is made a link to a pipe and then to a folder. The game must neither open the
// target nor create a lock beside it.
TEST(TopScoreFailures, ALinkToAnythingButAPlainFileIsNeitherLockedBesideNorCleared) {
    Finished f;
    TempFolder elsewhere;
    const std::filesystem::path pipe = elsewhere.path() / "pipe";
    const std::filesystem::path folder = elsewhere.path() / "folder";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(f.folder.path() / "scores");
    for (const auto& target : {pipe, folder}) {
        // Messages are cleared each round so ExpectUnreadable sees only this target's message.
        f.t.host.messages.clear();
        // The previous round's link is removed before the next one is placed at the table's name.
        std::filesystem::remove(f.file);
        std::filesystem::create_symlink(target, f.file);
        ExpectUnreadable(f);
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".lock")) << target;
        // Deleting through such a link fails with a message, and the target is checked to still
        // exist.
        EXPECT_NE(DeleteTopScoreTable(f.file), "") << target;
        EXPECT_TRUE(std::filesystem::exists(target)) << target;
    }
}

// BeforeCall runs before each wrapped system call. A nonzero return is the errno the call fails
// with, and 0 lets the call proceed.
TEST(TopScoreFailures, ATableThatCouldNotBeLockedSyncedOrRenamedIsNotSaved) {
    // Nothing is left behind either: no temporary table or lock file.
    for (const std::string_view failing : {"flock", "fsync", "rename"}) {
        Finished f;
        f.Store({300, 200});
        const testing_support::FaultsOff restore;
        testing_support::BeforeCall = [failing](std::string_view call, std::string_view) {
            return call == failing ? EIO : 0;
        };
        ExpectNotSaved(f);
        // Finished uses table 2, so only scores2.dat is allowed in the folder after each failed
        // save.
        EXPECT_EQ(FilesIn(f.folder.path() / "scores"), std::vector<std::string>{"scores2.dat"});
    }
}

// A symlink to another file is planted at the name the temporary table would get. The save must
// still succeed without writing through the link.
TEST(TopScoreFailures, LinkOrPipeAtTheTemporaryNameIsNeverWrittenThrough) {
    Finished f;
    f.Store({300, 200});
    TempFolder elsewhere;
    const std::filesystem::path victim = elsewhere.path() / "victim.txt";
    WriteBytes(victim, {'k', 'e', 'e', 'p'});
    ::chmod(victim.c_str(), 0600);
    // Named as this process's temporary files once were.
    const std::string planted = f.file + "." + std::to_string(::getpid()) + ".tmp";
    std::filesystem::create_symlink(victim, planted);
    // 250 goes between 300 and 200, so it takes place 2.
    EXPECT_EQ(f.Enter(250), 2);
    EXPECT_EQ(ReadBytes(victim), (Bytes{'k', 'e', 'e', 'p'}));
    // The victim's contents and its mode, 0600, are both unchanged.
    EXPECT_EQ(std::filesystem::status(victim).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The table is a regular file, not the planted link renamed into place.
    EXPECT_FALSE(std::filesystem::is_symlink(f.file));
    // A pipe would hold the save (and the game) until somebody read it.
    std::filesystem::remove(planted);
    ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
    // With a pipe at the temporary name, the save still finishes and 225 takes place 3. The pipe
    // is left where it was.
    EXPECT_EQ(f.Enter(225), 3);
    EXPECT_EQ(ScoresIn(ReadTopScoreTable(f.file).Places), (std::vector<int>{300, 250, 225, 200}));
    EXPECT_TRUE(std::filesystem::is_fifo(planted));
}

// While the FullDisk guard is in scope, the save of a table that already exists is expected to
// fail and report it.
TEST(TopScoreFailures, FullDisk) {
    Finished f;
    f.Store({300, 200});
    const FullDisk full;
    ExpectNotSaved(f);
}

// In a read-only scores folder the table cannot be replaced, so the save fails.
TEST(TopScoreFailures, ReadOnlyFolder) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300, 200});
    const auto scores = f.folder.path() / "scores";
    std::filesystem::permissions(scores, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ExpectNotSaved(f);
    std::filesystem::permissions(scores, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// The folder would allow a rename over the file, but a table the player has made read-only is
// neither replaced nor given back write permission.
TEST(TopScoreFailures, WriteProtectedTableInAWritableFolderIsKept) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300, 200});
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_read);
    ExpectNotSaved(f);
    EXPECT_EQ(std::filesystem::status(f.file).permissions(), std::filesystem::perms::owner_read);
}

// A lock file without any permission stops the save. The message names the lock file with its
// cause.
TEST(TopScoreFailures, ALockFileThePlayerMayNotOpenIsToldAndKept) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300, 200});
    // Whoever may open it may be holding it: it is never replaced.
    const std::string lock = f.file + ".lock";
    WriteBytes(lock, {});
    std::filesystem::permissions(lock, std::filesystem::perms::none);
    ExpectNotSaved(f);
    EXPECT_NE(f.t.host.messages[0].text.find("(Permission denied: " + lock + ")"),
              std::string::npos);
    // The lock file keeps mode none, so it was not removed and made again.
    EXPECT_EQ(std::filesystem::status(lock).permissions(), std::filesystem::perms::none);
}

// A table that cannot be opened is reported, and its contents are checked to still be intact once
// read permission is given back.
TEST(TopScoreFailures, TableWithoutAnyPermission) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300, 200});
    std::filesystem::permissions(f.file, std::filesystem::perms::none);
    ExpectUnreadable(f);
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_read);
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 200}));
}

TEST(TopScoreFailures, TruncatedFileKeepsItsWholePlaces) {
    Finished f;
    f.Store({300, 250, 200, 150, 100, 50});
    Bytes bytes = ReadBytes(f.file);
    // 4 * 24 + 7 = 103 bytes. The partial fifth place is dropped, so 150 is the lowest place left.
    bytes.resize(4 * 24 + 7); // four whole places and 7 bytes of the fifth
    WriteBytes(f.file, bytes);

    // Among 300, 250, 200 and 150, the score 175 takes place 4.
    EXPECT_EQ(f.Enter(175), 4);
    ExpectOneOpenScoresMessage(f, "File: ");
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 250, 200, 175, 150}));
    // The repaired table is written back in the full 484-byte form.
    EXPECT_EQ(ReadBytes(f.file).size(), 484u);

    f.t.host.messages.clear();
    f.Enter(1);
    EXPECT_TRUE(f.t.host.messages.empty()) << "the repaired table needs no second word";
}

TEST(TopScoreFailures, OversizedFileUsesOnlyPlacesOneToTwenty) {
    Finished f;
    f.Store({400, 390, 380, 370, 360, 350, 340, 330, 320, 310,
             300, 290, 280, 270, 260, 250, 240, 230, 220, 210});
    Bytes bytes = ReadBytes(f.file);
    const auto extra = EncodeScoreRecord(MakeScoreRecord("Extra", 9000, "01/01/2026"));
    // Truncating to 480 and adding two 24-byte records makes a 528-byte file, with places 21 and
    // 22 where the end mark would be.
    bytes.resize(480); // places 21 and 22 where the end mark would be
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    WriteBytes(f.file, bytes);

    // Only 20 places are read, so 205 misses the lowest (210), and Extra's 9000 is ignored.
    EXPECT_EQ(f.Enter(205), -1) << "place 21 takes no part";
    ExpectOneOpenScoresMessage(f, "File: ");
    const auto scores = f.Stored();
    ASSERT_EQ(scores.size(), 20u);
    EXPECT_EQ(scores.front(), 400);
    EXPECT_EQ(scores.back(), 210);
    // The file is rewritten in the 484-byte form even though the score took no place.
    EXPECT_EQ(ReadBytes(f.file).size(), 484u);
}

TEST(TopScoreFailures, GarbageFileNeverCrashes) {
    // The fixed seed gives the same bytes on every run. The static_cast keeps the low byte of each
    // 32-bit value.
    std::mt19937 random(20260812);
    for (std::size_t size : {484u, 100u, 7u, 1000u}) {
        Finished f;
        Bytes bytes(size);
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(random());
        }
        WriteBytes(f.file, bytes);
        const int place = f.Enter(123);
        ExpectOneOpenScoresMessage(f, "File: ");
        // For these sizes and bytes, the score always takes a place, and the table rewritten from
        // the damage reads back Clean.
        EXPECT_GE(place, 1) << size;
        const TopScoreTable table = ReadTopScoreTable(f.file);
        EXPECT_EQ(table.State, TopScoreFileState::Clean) << size;
        EXPECT_EQ(ReadBytes(f.file).size(), 484u);
    }
}

TEST(TopScoreFailures, DamagedPlacesAreLeftOutAndTheOthersKept) {
    Finished f;
    f.Store({300, 250, 200, 150, 100});
    Bytes bytes = ReadBytes(f.file);
    for (int i = 0; i < 24; ++i) {
        // A zeroed place has no date, so it cannot be a game's result.
        bytes[24 + i] = 0x00; // place 2 zeroed: no date, so no game's result
    }
    // Offset 61 is the highest byte of place 3's little-endian score. 200 becomes 0x400000C8,
    // which is 1073742024.
    bytes[2 * 24 + 10 + 3] = 0x40; // place 3 gets an impossible score
    WriteBytes(f.file, bytes);

    const TopScoreTable table = ReadTopScoreTable(f.file);
    EXPECT_EQ(table.State, TopScoreFileState::Repaired);
    EXPECT_FALSE(table.Problem.empty());
    // The damaged places 2 and 3 are dropped and the rest close up: 300, 150, 100.
    EXPECT_EQ(ScoresIn(table.Places), (std::vector<int>{300, 150, 100}));
    EXPECT_EQ(table.Problem.find("order"), std::string::npos) << "the rest closed up in order";

    // 160 goes between 300 and 150, so it takes place 2.
    EXPECT_EQ(f.Enter(160), 2);
    ExpectOneOpenScoresMessage(f, "File: ");
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 160, 150, 100}));
}

// TableOf({100, 300}) stores places out of order. Place 4 adds a second 300 and place 3 is left
// empty.
TEST(TopScoreFailures, PlacesOutOfOrderAreSortedKeepingTies) {
    Finished f;
    TopScorePlacesArray places = TableOf({100, 300});
    places[3] = MakeScoreRecord("Late", 300, "05/05/2026");
    ASSERT_EQ(WriteTopScoreTable(f.file, places), "");
    const TopScoreTable table = ReadTopScoreTable(f.file);
    EXPECT_EQ(table.State, TopScoreFileState::Repaired);
    EXPECT_EQ(ScoresIn(table.Places), (std::vector<int>{300, 300, 100}));
    // The sort is stable: of the two 300s, the one stored first stays first, and the empty place
    // between them is closed up.
    EXPECT_EQ(table.Places[0].Name, "P300      ");
    EXPECT_EQ(table.Places[1].Name, "Late      ");
}

// A folder at the table's name is reported as unreadable and left in place.
TEST(TopScoreFailures, FolderInTheTablesPlaceIsNotWrittenOver) {
    Finished f;
    std::filesystem::create_directories(f.file);
    ExpectUnreadable(f);
    EXPECT_TRUE(std::filesystem::is_directory(f.file));
}

// Adoption copies the tables from the program folder into the data folder. Here table 1 cannot be
// opened and table 2 can.
TEST(TopScoreFailures, UnreadableOldTableIsToldOnceAndNotCopied) {
    SKIP_AS_ROOT();
    TempFolder program;
    TempFolder data;
    const std::string oldTable1 = TopScoreFileName(program.appPath(), 1);
    WriteBytes(oldTable1, Bytes(484, 0x41));
    WriteBytes(TopScoreFileName(program.appPath(), 2), Bytes(484, 0x42));
    std::filesystem::permissions(oldTable1, std::filesystem::perms::none);

    const std::string message = AdoptTopScoreTables(program.appPath(), data.appPath());
    EXPECT_TRUE(message.ends_with("Cannot open " + oldTable1)) << message;
    EXPECT_FALSE(std::filesystem::exists(TopScoreFileName(data.appPath(), 1)));
    // Table 2 is copied byte for byte even though table 1 failed.
    EXPECT_EQ(ReadBytes(TopScoreFileName(data.appPath(), 2)), Bytes(484, 0x42));
    EXPECT_EQ(AdoptTopScoreTables(program.appPath(), data.appPath()), "") << "told once";
    // Read permission is given back so the file is left as it was.
    std::filesystem::permissions(oldTable1, std::filesystem::perms::owner_read);
}

// The "scores.<pid>.new" folder holds a subfolder that is read-only with execute permission, so
// nothing can be removed from it. Adoption must still succeed and copy table 2.
TEST(TopScoreFailures, AFolderLeftByAKilledCopyThatCannotBeRemovedDoesNotStopTheCopy) {
    SKIP_AS_ROOT();
    TempFolder program;
    TempFolder data;
    WriteBytes(TopScoreFileName(program.appPath(), 2), Bytes(484, 0x42));
    // Named as a start with this process's number would have named it.
    const auto left = data.path() / ("scores." + std::to_string(::getpid()) + ".new");
    WriteBytes(left / "kept" / "scores2.dat", {'x'});
    std::filesystem::permissions(left / "kept", std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    EXPECT_EQ(AdoptTopScoreTables(program.appPath(), data.appPath()), "");
    EXPECT_EQ(ReadBytes(TopScoreFileName(data.appPath(), 2)), Bytes(484, 0x42));
    std::filesystem::permissions(left / "kept", std::filesystem::perms::owner_all);
}

// The data folder is read-only, so the folders below it needed for the copy cannot be created.
TEST(TopScoreFailures, ADataFolderThatCannotBeMadeIsToldWithItsCause) {
    SKIP_AS_ROOT();
    TempFolder program;
    TempFolder data;
    WriteBytes(TopScoreFileName(program.appPath(), 1), Bytes(484, 0x41));
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
    const std::string message =
        AdoptTopScoreTables(program.appPath(), data.appPath() + "share/Quorvane/");
    // Permissions are given back before the check, so the folder is restored even if the
    // expectation fails.
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_all);
    // The message carries the cause, "Permission denied", in brackets.
    EXPECT_NE(message.find("(Permission denied)"), std::string::npos) << message;
}

// A scores folder without any permission makes the table's presence unknown, not missing. So its
// state is Unreadable, and no empty table is written over it.
TEST(TopScoreFailures, UnreadableScoresFolderIsNotTakenForAMissingTable) {
    SKIP_AS_ROOT();
    Finished f;
    f.Store({300, 200});
    const auto scores = f.folder.path() / "scores";
    std::filesystem::permissions(scores, std::filesystem::perms::none);
    EXPECT_EQ(FindTopScoreFile(f.file), TopScoreFilePresence::CannotTell);
    EXPECT_EQ(ReadTopScoreTable(f.file).State, TopScoreFileState::Unreadable);
    ExpectUnreadable(f);
    std::filesystem::permissions(scores, std::filesystem::perms::owner_all);
    // Once permissions are back, the table is found and its contents, 300 and 200, are intact.
    EXPECT_EQ(FindTopScoreFile(f.file), TopScoreFilePresence::Present);
    EXPECT_EQ(f.Stored(), (std::vector<int>{300, 200}));
}
