// The top-score tables dialog: its two modes with their sizes, messages,
// highlighted place and sounds; what it shows of missing, partly empty and
// damaged tables; clearing a table; tab changes from the keyboard; and the
// grid-line choice kept from one opening to the next.
#include "FakeHost.h"
#include "ModalAnswers.h"
#include "TempFolder.h"
#include "TopScoreFixture.h"
#include "board/ScoreDate.h"
#include "board/Twips.h"
#include "game/topscores/TopScoreFile.h"
#include "game/topscores/Windows1252.h"
#include "shell/HoverCommand.h"
#include "shell/frmScores2.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using shell::frmScores2;
using testing_support::MessageBoxAnswers;

// One pixel, in twips: the tolerance of a design position.
double Pixel() {
    // A twip is 1/1440 inch, so one pixel spans 1440 divided by the logical DPI in twips; at 96
    // DPI that is 15 twips, the widest gap that rounding a design position to whole pixels can
    // leave.
    return 1440.0 / ui::LogicalDpi();
}

// Turns a widget's pixel top back into twips so its position can be compared with a design value;
// the check box has no Top() of its own as the buttons do.
double TopTwips(const QWidget* widget) {
    return ui::PixelsToTwips(widget->y());
}

// Each test builds the dialog as opened from the board with sound on, over the settings of a first
// run, with its tables in a temporary data folder and a window to centre over.
class TopScoreDialog : public ::testing::Test {
protected:
    void SetUp() override {
        program.Settings = game::GameSettings::FirstRunDefaults(); // Yamb, six dice: table 1
        // The program folder and the old scores folder are the same temporary folder, kept apart
        // from the data folder, so the dialog reads only the tables the test writes there.
        program.AppPath = programFolder.appPath();
        program.OldScoresPath = programFolder.appPath();
        program.ScoresPath = folder.appPath();
        program.OpenedFromBoard = true;
        program.SoundOn = true;
        // A fixed window to open from; its frame centre is what the centring test compares the
        // dialog's centre with.
        anchor.setGeometry(200, 100, 400, 640);
    }

    // The first callback stands in for playing a named sound and the second for sending a player
    // command, which it reports as done; both only record, in order, so nothing is heard.
    shell::ScoreDialogSounds Recorder() {
        return {[this](const QString& name) { sounds << name; },
                [this](const QString& command) {
                    commands << command;
                    return true;
                }};
    }

    // The path the dialog itself should use for table `table`, since CurrentFileName is compared
    // with it.
    std::string File(int table) const { return game::TopScoreFileName(program.ScoresPath, table); }

    // A table of `count` results, best first, named "P1", "P2" and so on.
    void WriteTable(int table, int count) {
        // With a count of 3 the table holds P1 with 1000, P2 with 990 and P3 with 980, all on
        // 01/02/2026; the places after them stay as the array leaves them.
        game::TopScorePlacesArray places;
        for (int i = 0; i < count; ++i) {
            places[static_cast<std::size_t>(i)] =
                game::MakeScoreRecord("P" + std::to_string(i + 1), 1000 - 10 * i, "01/02/2026");
        }
        // An empty text from the writer means the table was written.
        ASSERT_EQ(game::WriteTopScoreTable(File(table), places), "");
    }

    // Enters `score` into the table of the options as the end of a one-player
    // game does; the dialog then opens on what the game left in `t.prog`.
    void EnterAsTheGameDoes(testing_support::Table& t, int score) {
        // The game's own program gets the same settings and folders, so its entry lands in the
        // table the dialog later opens.
        t.prog.Settings = program.Settings;
        t.prog.AppPath = program.AppPath;
        t.prog.OldScoresPath = program.OldScoresPath;
        t.prog.ScoresPath = program.ScoresPath;
        // The score reaches the game as the text of the grand-total caption.
        t.board.lblGrandTotal.Caption = std::to_string(score);
        t.game.EnterTopScore();
    }

    static QString Cell(const frmScores2& dialog, int row, int column) {
        const QTableWidgetItem* item = dialog.LVScores->item(row, column);
        // A place with no item reads as empty text, so a blank place passes whether the dialog
        // left it without an item or with an empty one.
        return item == nullptr ? QString() : item->text();
    }

    // Collects the highlighted places as row numbers: position #3 is row 2.
    static std::vector<int> SelectedRows(const frmScores2& dialog) {
        std::vector<int> rows;
        for (const QModelIndex& index : dialog.LVScores->selectionModel()->selectedRows()) {
            rows.push_back(index.row());
        }
        return rows;
    }

    testing_support::TempFolder programFolder; // the fanfare lies here
    testing_support::TempFolder folder;        // the user's data folder: the tables
    game::Program program;
    QWidget anchor;
    QStringList sounds;
    QStringList commands;
};

// Without a new score the dialog keeps the height and positions of the small layout; with a
// message it is 8430 twips high instead of 7785, 645 twips more.
TEST_F(TopScoreDialog, ViewModeIsTheSmallDialogWithoutMessage) {
    WriteTable(1, 3);
    frmScores2 dialog(program, &anchor, Recorder());

    EXPECT_TRUE(dialog.lblScore->isHidden());
    // The height is checked exactly, the positions within one pixel, as each position goes from
    // twips to pixels and back.
    EXPECT_EQ(dialog.height(), ui::TwipsToPixels(7785));
    EXPECT_NEAR(dialog.cmdClearTable->Top(), 6390, Pixel());
    EXPECT_NEAR(dialog.cmdReturn->Top(), 6390, Pixel());
    EXPECT_NEAR(TopTwips(dialog.Check1), 7100, Pixel());
    // Line2 runs across above the check box; Line3 and Line4 end on it.
    const int line = ui::TwipsToPixels(7040);
    EXPECT_NEAR(dialog.Line2->geometry().center().y(), line, 1);
    EXPECT_GT(dialog.Line2->width(), dialog.width() * 3 / 4);
    EXPECT_NEAR(dialog.Line3->geometry().bottom(), line, 2);
    EXPECT_NEAR(dialog.Line4->geometry().bottom(), line, 2);
    EXPECT_LT(dialog.Line2->geometry().bottom(), dialog.Check1->y());
    EXPECT_FALSE(dialog.Timer1.isActive());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(SelectedRows(dialog).empty());
    EXPECT_TRUE(dialog.windowTitle().isEmpty());
}

TEST_F(TopScoreDialog, EnterReturnsFromTheListAndTheTabs) {
    WriteTable(1, 3);
    // The unary plus turns each captureless lambda into a plain function pointer, so both fit one
    // braced list; each pass opens a fresh dialog and sends keypad Enter to the list or to the tab
    // bar.
    for (QWidget* (*from)(frmScores2&) :
         {+[](frmScores2& d) -> QWidget* { return d.LVScores; },
          +[](frmScores2& d) -> QWidget* { return d.SSTab1->tabBar(); }}) {
        frmScores2 dialog(program, &anchor, Recorder());
        dialog.show();
        QTest::keyClick(from(dialog), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(std::filesystem::exists(File(1))) << "Enter never clears the table";
}

TEST_F(TopScoreDialog, ListHasTwentyKeyedPlacesUnderFourHeaders) {
    WriteTable(1, 2);
    frmScores2 dialog(program, &anchor, Recorder());

    // The ampersand marks each tab's keyboard mnemonic letter, so it is part of the expected text.
    const QStringList tabs{"&Yamb - 6 Dice", "&Yamb - 5 Dice", "&Yahtzee - 6 Dice",
                           "&Yahtzee - 5 Dice"};
    ASSERT_EQ(dialog.SSTab1->count(), 4);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(dialog.SSTab1->tabText(tab), tabs[tab]);
    }
    ASSERT_EQ(dialog.LVScores->columnCount(), 4);
    const char* captions[] = {"", "Name", "Score", "Date"};
    // Column widths in twips, 6200 in all, each checked after the dialog's conversion to pixels.
    const double widths[] = {800, 2200, 1550, 1650};
    for (int column = 0; column < 4; ++column) {
        const QTableWidgetItem* header = dialog.LVScores->horizontalHeaderItem(column);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), QString::fromLatin1(captions[column]));
        EXPECT_FALSE(header->icon().isNull()) << column;
        EXPECT_EQ(dialog.LVScores->columnWidth(column), ui::TwipsToPixels(widths[column]));
    }
    ASSERT_EQ(dialog.LVScores->rowCount(), 20);
    for (int row = 0; row < 20; ++row) {
        // Place numbers carry a leading blank, " 1" to " 20", and each row keeps a key letter from
        // 'a' for place 1 to 't' for place 20.
        EXPECT_EQ(Cell(dialog, row, 0), QStringLiteral(" %1").arg(row + 1));
        EXPECT_EQ(dialog.LVScores->item(row, 0)->data(Qt::UserRole).toString(),
                  QString(QChar('a' + row)));
    }
    // Names come padded with blanks to ten characters, "P1" plus eight; scores and dates come as
    // they stand.
    EXPECT_EQ(Cell(dialog, 0, 1), "P1        ");
    EXPECT_EQ(Cell(dialog, 0, 2), "1000");
    EXPECT_EQ(Cell(dialog, 1, 3), "01/02/2026");
    EXPECT_EQ(Cell(dialog, 2, 1), "");
    EXPECT_EQ(dialog.LVScores->palette().color(QPalette::Base), QColor(239, 255, 210));
}

TEST_F(TopScoreDialog, OpensOnTheTableOfTheOptions) {
    const struct {
        int columns;
        int dice;
        int table;
    } cases[] = {{4, 5, 1}, {4, 4, 2}, {1, 5, 3}, {1, 4, 4}};
    for (const auto& c : cases) {
        program.Settings.NumberOfColumns = c.columns;
        program.Settings.NumberOfDice = c.dice;
        // Table n gets n results, so place n shows Pn and place n+1 is blank only when the dialog
        // opened the right file.
        WriteTable(c.table, c.table);
        frmScores2 dialog(program, &anchor, Recorder());
        EXPECT_EQ(dialog.SSTab1->currentIndex(), c.table - 1);
        EXPECT_EQ(dialog.CurrentFileName().toStdString(), File(c.table));
        EXPECT_EQ(Cell(dialog, c.table - 1, 1).trimmed(), QStringLiteral("P%1").arg(c.table));
        EXPECT_EQ(Cell(dialog, c.table, 1), "");
    }
}

TEST_F(TopScoreDialog, PlaceWithoutScoreShowsItsNameAndDate) {
    game::TopScorePlacesArray places;
    places[0] = game::MakeScoreRecord("Ann", 300, "03/04/2026");
    // A place can hold a name and date with the empty-place score; the dialog leaves only its
    // score blank.
    places[1] = game::MakeScoreRecord("Bob", game::EmptyPlaceScore, "05/06/2026");
    ASSERT_EQ(game::WriteTopScoreTable(File(1), places), "");
    frmScores2 dialog(program, &anchor, Recorder());

    EXPECT_EQ(Cell(dialog, 1, 1).trimmed(), "Bob");
    EXPECT_EQ(Cell(dialog, 1, 2), "");
    EXPECT_EQ(Cell(dialog, 1, 3), "05/06/2026");
    // The empty places of the file show nothing at all.
    EXPECT_EQ(Cell(dialog, 5, 1), "");
    EXPECT_EQ(Cell(dialog, 5, 2), "");
    EXPECT_EQ(Cell(dialog, 5, 3), "");
}

TEST_F(TopScoreDialog, MissingTableShowsTwentyEmptyPlacesWithoutMessage) {
    MessageBoxAnswers boxes;
    frmScores2 dialog(program, &anchor, Recorder());
    // A short wait gives any message box the dialog might queue time to show.
    QTest::qWait(50);
    EXPECT_TRUE(boxes.seen.empty());
    ASSERT_EQ(dialog.LVScores->rowCount(), 20);
    EXPECT_EQ(Cell(dialog, 19, 0), " 20");
    EXPECT_EQ(Cell(dialog, 0, 1), "");
    // Opening the dialog on a missing table does not create the file.
    EXPECT_FALSE(std::filesystem::exists(File(1)));
}

TEST_F(TopScoreDialog, DamagedTableShowsWhatCanBeReadAndSaysSoOnce) {
    WriteTable(1, 4);
    std::vector<unsigned char> bytes = testing_support::ReadBytes(File(1));
    // Two whole records plus seven bytes: places 1 and 2 read, place 3 is cut short and shows
    // blank.
    bytes.resize(2 * game::ScoreRecordBytes + 7); // cut short inside place 3
    testing_support::WriteBytes(File(1), bytes);

    MessageBoxAnswers boxes;
    frmScores2 dialog(program, &anchor, Recorder());
    QTest::qWait(50);

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Open scores");
    EXPECT_TRUE(
        boxes.seen[0].text.endsWith(QStringLiteral("File: ") + QString::fromStdString(File(1))))
        << "the file was opened and read";
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(Cell(dialog, 0, 1).trimmed(), "P1");
    EXPECT_EQ(Cell(dialog, 1, 1).trimmed(), "P2");
    EXPECT_EQ(Cell(dialog, 2, 1), "");
    EXPECT_EQ(dialog.LVScores->rowCount(), 20);
}

TEST_F(TopScoreDialog, NewScoreWithPlaceHighlightsItAndStartsTheFanfare) {
    WriteTable(1, 5);
    program.ShowNewScore = true;
    program.NewScoreValue = 980;
    program.NewScorePosition = 3;
    frmScores2 dialog(program, &anchor, Recorder());

    EXPECT_FALSE(dialog.lblScore->isHidden());
    // The score follows two blanks and the text breaks with a carriage return and line feed.
    EXPECT_EQ(dialog.lblScore->text(), "  Your score of  980 points was good enough to get on the "
                                       "\r\n   top scores table at position #3.");
    EXPECT_EQ(SelectedRows(dialog), std::vector<int>{2});
    EXPECT_EQ(dialog.height(), ui::TwipsToPixels(8430));
    EXPECT_NEAR(dialog.cmdClearTable->Top(), 7015, Pixel());
    EXPECT_NEAR(dialog.cmdReturn->Top(), 7015, Pixel());
    EXPECT_NEAR(TopTwips(dialog.Check1), 7720, Pixel());
    EXPECT_NEAR(dialog.Line2->geometry().center().y(), ui::TwipsToPixels(7650), 1);
    EXPECT_GT(dialog.cmdClearTable->y(), dialog.lblScore->geometry().bottom());
    EXPECT_TRUE(sounds.isEmpty());

    // The fanfare starts on the second 10 ms tick, and only once.
    ASSERT_TRUE(dialog.Timer1.isActive());
    EXPECT_EQ(dialog.Timer1.interval(), 10);
    // Restarting leaves the timer active as at opening; the ticks are then driven by calling the
    // handler directly, with no event loop between the calls.
    dialog.Timer1.stop();
    dialog.Timer1.start();
    dialog.Timer1_Timer();
    EXPECT_TRUE(commands.isEmpty());
    dialog.Timer1_Timer();
    // The fanfare is the mp3 in the program folder, whose path already ends in a separator.
    const QString mp3 = QString::fromStdString(programFolder.appPath()) + "win01.mp3";
    EXPECT_EQ(commands,
              QStringList({"close song", "open \"" + mp3 + "\" alias song", "play song"}));
    EXPECT_FALSE(dialog.Timer1.isActive());
}

TEST_F(TopScoreDialog, FanfarePlaysAboutTwentyMillisecondsAfterOpening) {
    WriteTable(1, 1);
    program.ShowNewScore = true;
    program.NewScoreValue = 1000;
    program.NewScorePosition = 1;
    frmScores2 dialog(program, &anchor, Recorder());
    // Two real 10 ms ticks come about 20 ms in; the later 60 ms wait shows that no second round of
    // commands follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return commands.size() == 3; }, 2000));
    QTest::qWait(60);
    EXPECT_EQ(commands.size(), 3);
    EXPECT_EQ(SelectedRows(dialog), std::vector<int>{0});
}

TEST_F(TopScoreDialog, NewScoreWithoutPlaceSaysSoAndPlaysEndGame) {
    // Twenty results fill every place, so 12 finds no place and position -1 is passed on.
    WriteTable(1, 20);
    program.ShowNewScore = true;
    program.NewScoreValue = 12;
    program.NewScorePosition = -1;
    frmScores2 dialog(program, &anchor, Recorder());

    EXPECT_EQ(dialog.lblScore->text(), "  Your score of  12 points was not good enough to get on "
                                       "the  \r\n   top scores table.");
    // The end-of-game sound plays at once through the first callback; no fanfare timer runs.
    EXPECT_EQ(sounds, QStringList{"endGame1"});
    EXPECT_FALSE(dialog.Timer1.isActive());
    EXPECT_TRUE(SelectedRows(dialog).empty());
    EXPECT_EQ(dialog.height(), ui::TwipsToPixels(8430));
}

TEST_F(TopScoreDialog, ScoreThatCouldNotBeSavedClaimsNoPlace) {
    WriteTable(1, 3);
    testing_support::Table t;
    {
        // While the disk is full the game's entry cannot be written; the host is told once.
        const topscore_testing::FullDisk full;
        EnterAsTheGameDoes(t, 1500);
    }
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_NE(t.host.messages[0].text.find("could not be saved"), std::string::npos);

    MessageBoxAnswers boxes;
    frmScores2 dialog(t.prog, &anchor, Recorder());
    QTest::qWait(50);
    EXPECT_TRUE(boxes.seen.empty());
    // The dialog then shows a third wording, highlights nothing, plays nothing and shows the
    // stored table, where 1500 would have beaten 1000.
    EXPECT_EQ(dialog.lblScore->text(), "  Your score of  1500 points could not be saved in the "
                                       "\r\n   top scores table.");
    EXPECT_TRUE(SelectedRows(dialog).empty());
    EXPECT_FALSE(dialog.Timer1.isActive());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(Cell(dialog, 0, 1).trimmed(), "P1") << "the table as it stands";
}

TEST_F(TopScoreDialog, UnreadableTableIsToldOnceAndNothingIsCompared) {
    // A folder where the table should be makes the game's read fail before any score is compared.
    std::filesystem::create_directories(File(1)); // a folder in the table's place
    testing_support::Table t;
    EnterAsTheGameDoes(t, 50);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, "Open scores");

    MessageBoxAnswers boxes;
    frmScores2 dialog(t.prog, &anchor, Recorder());
    QTest::qWait(50);
    EXPECT_TRUE(boxes.seen.empty()) << "the game has told it already";
    // A fourth wording; no second box, since the game has already shown one titled "Open scores".
    EXPECT_EQ(dialog.lblScore->text(), "  Your score of  50 points was not entered: the top "
                                       "\r\n   scores table could not be read.");
    EXPECT_TRUE(SelectedRows(dialog).empty());
    EXPECT_FALSE(dialog.Timer1.isActive());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(dialog.LVScores->rowCount(), 20);
}

TEST_F(TopScoreDialog, SilentWithSoundOffOrDuringRedo) {
    WriteTable(1, 2);
    program.ShowNewScore = true;
    // Both with no place and with place 1, either sound off or a redo is enough to keep the timer
    // from starting.
    for (int place : {-1, 1}) {
        program.NewScorePosition = place;
        program.SoundOn = false;
        program.RedoInProgress = false;
        frmScores2 quiet(program, &anchor, Recorder());
        EXPECT_FALSE(quiet.Timer1.isActive());
        program.SoundOn = true;
        program.RedoInProgress = true;
        frmScores2 redo(program, &anchor, Recorder());
        EXPECT_FALSE(redo.Timer1.isActive());
    }
    // With no place the end-of-game sound would otherwise have been recorded.
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(TopScoreDialog, ClearingAMissingTableSaysItIsEmpty) {
    frmScores2 dialog(program, &anchor, Recorder());
    MessageBoxAnswers boxes;
    // Clearing a missing table only warns, with an Ok button alone; it creates no file and leaves
    // the button usable.
    dialog.cmdClearTable_Click();

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Table is Empty!");
    EXPECT_EQ(boxes.seen[0].title, "Quorvane");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(std::filesystem::exists(File(1)));
    EXPECT_TRUE(dialog.cmdClearTable->isEnabled());
}

TEST_F(TopScoreDialog, UnreadableScoresFolderIsToldNotShownAsEmpty) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind root: run as an ordinary user to check this";
    }
    WriteTable(1, 3);
    const std::filesystem::path scores = folder.path() / "scores";
    // With no permissions on the folder the table exists but cannot be opened, which must not look
    // like an empty table.
    std::filesystem::permissions(scores, std::filesystem::perms::none);
    {
        MessageBoxAnswers boxes;
        frmScores2 dialog(program, &anchor, Recorder());
        QTest::qWait(50);
        dialog.cmdClearTable_Click();
        QTest::qWait(50);
        EXPECT_EQ(boxes.seen.size(), 2u) << "one at opening, one for Clear Table";
        for (const auto& box : boxes.seen) {
            EXPECT_EQ(box.title, "Open scores");
            EXPECT_TRUE(
                box.text.endsWith(QStringLiteral("Cannot open ") + QString::fromStdString(File(1))))
                << box.text.toStdString();
        }
    }
    // Permission is given back before checking the file, as the check needs to search the folder;
    // the table survived both attempts.
    std::filesystem::permissions(scores, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::exists(File(1)));
}

TEST_F(TopScoreDialog, ClearingAsksFirstAndCancelKeepsTheTable) {
    WriteTable(1, 3);
    frmScores2 dialog(program, &anchor, Recorder());
    // The answer queued here makes the confirmation come back as Cancel.
    MessageBoxAnswers boxes({QMessageBox::Cancel});
    dialog.cmdClearTable_Click();

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Delete top 20 Scores?");
    EXPECT_EQ(boxes.seen[0].title, "Delete Scores?");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(std::filesystem::exists(File(1)));
    EXPECT_EQ(Cell(dialog, 0, 1).trimmed(), "P1");
    EXPECT_TRUE(dialog.cmdClearTable->isEnabled());
}

TEST_F(TopScoreDialog, ClearedTableStaysEmptyAndTheButtonWaitsForATabChange) {
    WriteTable(1, 3);
    WriteTable(2, 2);
    frmScores2 dialog(program, &anchor, Recorder());
    {
        // Confirming with Ok deletes only the current table's file.
        MessageBoxAnswers boxes({QMessageBox::Ok});
        dialog.cmdClearTable_Click();
        ASSERT_EQ(boxes.seen.size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(File(1)));
    EXPECT_TRUE(std::filesystem::exists(File(2)));
    EXPECT_EQ(dialog.LVScores->rowCount(), 20);
    EXPECT_EQ(Cell(dialog, 0, 1), "");
    // The button stays off after clearing until the tab changes; coming back to the cleared tab
    // turns it on again and still shows twenty blank places.
    EXPECT_FALSE(dialog.cmdClearTable->isEnabled());

    dialog.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(dialog.cmdClearTable->isEnabled());
    EXPECT_EQ(Cell(dialog, 1, 1).trimmed(), "P2");
    dialog.SSTab1->setCurrentIndex(0);
    EXPECT_TRUE(dialog.cmdClearTable->isEnabled());
    EXPECT_EQ(dialog.LVScores->rowCount(), 20);
    EXPECT_EQ(Cell(dialog, 0, 1), "");
}

TEST_F(TopScoreDialog, KeyboardTabChangeShowsItsOwnTable) {
    WriteTable(1, 1);
    WriteTable(2, 2);
    frmScores2 dialog(program, &anchor, Recorder());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.SSTab1->tabBar()->setFocus();

    // No mouse press on the tabs yet.
    QTest::keyClick(dialog.SSTab1->tabBar(), Qt::Key_Right);

    ASSERT_EQ(dialog.SSTab1->currentIndex(), 1);
    EXPECT_EQ(dialog.CurrentFileName().toStdString(), File(2));
    EXPECT_EQ(Cell(dialog, 1, 1).trimmed(), "P2");
    QTest::keyClick(dialog.SSTab1->tabBar(), Qt::Key_Right);
    EXPECT_EQ(dialog.SSTab1->currentIndex(), 2);
    EXPECT_EQ(Cell(dialog, 0, 1), "");
    dialog.close();
}

TEST_F(TopScoreDialog, MouseOnTheTabsLoadsTheirTables) {
    WriteTable(3, 3);
    frmScores2 dialog(program, &anchor, Recorder());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTabBar* tabs = dialog.SSTab1->tabBar();
    // Clicking the centre of the third tab loads table 3, whose place 3 holds P3.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(dialog.SSTab1->currentIndex(), 2);
    EXPECT_EQ(Cell(dialog, 2, 1).trimmed(), "P3");
    dialog.close();
}

TEST_F(TopScoreDialog, GridLinesChoiceSurvivesAReopen) {
    program.Settings.ShowGridLines = true;
    {
        frmScores2 dialog(program, &anchor, Recorder());
        EXPECT_TRUE(dialog.Check1->isChecked());
        EXPECT_TRUE(dialog.LVScores->showGrid());
        // Unticking hides the grid at once; closing with Return writes the choice into the
        // program's settings, which the next dialog reads.
        dialog.Check1->click();
        EXPECT_FALSE(dialog.LVScores->showGrid());
        dialog.show();
        dialog.cmdReturn->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_FALSE(program.Settings.ShowGridLines);
    frmScores2 again(program, &anchor, Recorder());
    EXPECT_FALSE(again.Check1->isChecked());
    EXPECT_FALSE(again.LVScores->showGrid());
    // Escape closes it too, and keeps the choice the same way.
    again.show();
    again.Check1->click();
    // Escape writes the choice back too, turning the grid on again.
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_TRUE(program.Settings.ShowGridLines);
}

TEST_F(TopScoreDialog, CentresOverTheWindowThatOpenedIt) {
    frmScores2 dialog(program, &anchor, Recorder());
    const QPoint centre = anchor.frameGeometry().center();
    // The dialog is placed in its constructor: its centre lies within two pixels of the opening
    // window's frame centre, without being shown.
    EXPECT_NEAR(dialog.x() + dialog.width() / 2, centre.x(), 2);
    EXPECT_NEAR(dialog.y() + dialog.height() / 2, centre.y(), 2);
}

// ---- The date written with a score ----------------------------------------

TEST(TopScoreDate, ShortDatesThatDoNotFitTenSingleByteCharactersAreShortenedWhole) {
    const QDate day(2026, 12, 12);
    const std::pair<const char*, const char*> expected[] = {
        {"en_US", "12/12/26"},   // fits: the short date as it stands
        {"de_DE", "12.12.26"},   //
        {"C", "12 Dec 26"},      // "12 Dec 2026": the year goes to two digits
        {"hr_HR", "12.12.2026"}, // "12. 12. 2026.": blanks and the closing dot go
        {"hu_HU", "2026.12.12"}, // "2026. 12. 12."
        {"sk_SK", "12.12.2026"}, // "12. 12. 2026"
        {"ko_KR", "26.12.12."},  // "26. 12. 12."
        {"bg_BG", "12.12.26"},   // "12.12.26 г.": no Cyrillic in the file
        {"ar_EG", "12/12/2026"}, // Arabic-Indic digits and direction marks
        {"fa_IR", "2026/12/12"}, // Persian digits
    };
    // Each locale's short date must come out as the expected text, cut down only where it would
    // not fit.
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(ui::ScoreDateText(QLocale(QString::fromLatin1(name)), day).toStdString(), text)
            << name;
    }
}

TEST(TopScoreDate, EveryLocaleGivesAWholeDateInTenWindows1252Characters) {
    // Day 28 and year 31 must both survive shortening, so a whole date keeps "28" and at least
    // "31"; the month is not checked.
    const QDate day(2031, 1, 28);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString text = ui::ScoreDateText(locale, day);
        // At most ten bytes once encoded, and decoding gives the same text back, so every
        // character exists in Windows-1252.
        const std::string bytes = game::ToWindows1252(text.toStdString());
        EXPECT_LE(bytes.size(), 10u) << locale.name().toStdString() << ": " << text.toStdString();
        EXPECT_EQ(game::FromWindows1252(bytes), text.toStdString()) << locale.name().toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("28")) && text.contains(QStringLiteral("31")))
            << locale.name().toStdString() << ": " << text.toStdString();
    }
}

} // namespace
