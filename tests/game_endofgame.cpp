// The end of a game: the check after the last box, GameOver's steps and the
// winner dialog's texts.
#include "FakeHost.h"
#include "TempFolder.h"
#include "game/topscores/TopScoreFile.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::FakeHost;
using testing_support::TempFolder;

namespace {

// Records what the board showed at the moments GameOver reaches the outside.
class WatchingHost : public FakeHost {
public:
    const Board* board = nullptr;
    std::vector<std::string> panel2AtDate;   // during the top-score insertion
    std::vector<std::string> panel2AtScores; // when the top-score dialog opens

    // Records the status-bar panel 2 text before delegating, so a test can see what GameOver had
    // shown by the time the date for the score record is asked for; it reads through `board` and
    // needs the constructor to have set it.
    std::string TodayText() override {
        panel2AtDate.push_back(board->StatusBar1.Panels[2].Text);
        return FakeHost::TodayText();
    }
    // Same record, taken when the top-score dialog opens; in the one-player test panel 2 reads " "
    // at the date request but is empty by this moment.
    void ShowTopScores() override {
        panel2AtScores.push_back(board->StatusBar1.Panels[2].Text);
        FakeHost::ShowTopScores();
    }
};

// Members are constructed in declaration order, so `board`, `prog` and `host` exist before `game`
// binds references to them; moving `game` above them would hand it unconstructed objects.
struct EndTable {
    TempFolder folder;
    Board board;
    Program prog;
    WatchingHost host;
    Game game{board, prog, host};

    // Sets up a game in progress with player 1 on turn; four columns unless given, and the score
    // files go into the temporary folder.
    EndTable(int players, int columns = 4) {
        // Set first, because the watching overrides dereference this pointer as soon as GameOver
        // calls the host.
        host.board = &board;
        prog.Settings = GameSettings::FirstRunDefaults();
        prog.Settings.NumberOfPlayers = players;
        prog.Settings.NumberOfColumns = columns;
        prog.Settings.Player1 = FixedText10("Ann");
        prog.Settings.Player2 = FixedText10("Bob");
        prog.SoundOn = true;
        prog.GameInProgress = true;
        // Both paths point into the temporary folder, so `Entered` looks at a file that only this
        // table can have written.
        prog.AppPath = folder.appPath();
        prog.ScoresPath = folder.appPath();
        board.StatusBar1.Panels[1].Text = prog.Settings.Player1;
        // Undo is put on offer so that each test can check whether the end of the sheet withdraws
        // it.
        board.Toolbar2.Buttons[3].Enabled = true;
        board.mnuUndoUndo.Enabled = true;
    }

    // The shown sheet is full after a move that used `rolls` rolls.
    void FullSheet(int total, int rolls) {
        // Round equal to MovesPerSheet marks the sheet full: 13 boxes per column, so 52 with four
        // columns and 13 with one.
        board.Round = game.MovesPerSheet();
        // The roll count picks the case: 3 ends the sheet without the "Finish Game?" question, 1
        // or 2 asks it.
        board.LastRollCount = rolls;
        // The grand total is read back from this caption; e.g. 250 becomes the entered score.
        board.lblGrandTotal.Caption = std::to_string(total);
    }
    // Puts the board in the state of player 2's turn: every SecondPlayerTurn flag set, player 2's
    // name in panel 1 and the caption.
    void SecondPlayerOnTurn() {
        board.SecondPlayerTurn.fill(true);
        board.StatusBar1.Panels[1].Text = prog.Settings.Player2;
        board.Caption = "Quorvane - Player 2";
    }
    // Path of the top-score table chosen by column and dice count; the file existing means a score
    // was entered.
    std::string ScoreFile() const {
        return TopScoreFileName(prog.ScoresPath, ScoreTableNumber(prog.Settings.NumberOfColumns,
                                                                  prog.Settings.NumberOfDice));
    }
    bool Entered() const { return std::filesystem::exists(ScoreFile()); }
};

} // namespace

// ---- The check --------------------------------------------------------------

TEST(EndOfGameCheck, SheetNotFullGoesOn) {
    EndTable t(1);
    t.FullSheet(100, 3);
    // One box short of the 52 needed for four columns.
    t.board.Round = 51;
    EXPECT_EQ(t.game.CheckEndOfGame(), EndOfGame::NotOver);
    EXPECT_EQ(t.host.finishQuestions, 0);
    EXPECT_FALSE(t.board.GameIsOver);
    EXPECT_FALSE(t.Entered());

    EndTable one(1, 1);
    one.FullSheet(100, 1);
    one.board.Round = 12;
    EXPECT_EQ(one.game.CheckEndOfGame(), EndOfGame::NotOver);
    one.board.Round = 13;
    EXPECT_EQ(one.game.CheckEndOfGame(), EndOfGame::Finished) << "13 boxes fill one column";
}

TEST(EndOfGameCheck, OnePlayerThreeRollsEndsWithoutQuestion) {
    EndTable t(1);
    t.FullSheet(250, 3);
    EXPECT_EQ(t.game.CheckEndOfGame(), EndOfGame::OverAfterThreeRolls);
    EXPECT_EQ(t.host.finishQuestions, 0);
    EXPECT_TRUE(t.board.GameIsOver);
    EXPECT_TRUE(t.Entered());
    EXPECT_EQ(t.host.topScoreDialogs, 1);
}

TEST(EndOfGameCheck, OnePlayerFinishGame) {
    EndTable t(1);
    t.FullSheet(250, 2);
    // Scripted answer to the finish question: true means Finish Game.
    t.host.finishAnswers = {true};
    EXPECT_EQ(t.game.CheckEndOfGame(), EndOfGame::Finished);
    EXPECT_EQ(t.host.finishQuestions, 1);
    EXPECT_TRUE(t.prog.EndGameFinish);
    EXPECT_TRUE(t.board.GameIsOver);
    EXPECT_EQ(t.host.topScoreDialogs, 1);
}

TEST(EndOfGameCheck, UndoLastMoveEndsNothingAndEntersNoScore) {
    for (int players : {1, 2}) {
        EndTable t(players);
        t.FullSheet(250, 1);
        // Set beforehand so the test shows that answering Undo Last Move clears it.
        t.prog.EndGameFinish = true;
        t.host.finishAnswers = {false};
        EXPECT_EQ(t.game.CheckEndOfGame(), EndOfGame::UndoneLastMove);
        EXPECT_EQ(t.host.finishQuestions, 1);
        EXPECT_FALSE(t.prog.EndGameFinish);
        EXPECT_FALSE(t.board.GameIsOver);
        EXPECT_TRUE(t.prog.GameInProgress);
        EXPECT_FALSE(t.Entered());
        EXPECT_EQ(t.host.topScoreDialogs, 0);
        EXPECT_TRUE(t.host.winners.empty());
    }
}

TEST(EndOfGameCheck, TwoPlayersFirstPlayerOnlyRecordsTheTotal) {
    for (bool askFirst : {false, true}) {
        EndTable t(2);
        // Two rolls brings the question, three skips it; either way only player 1's total is
        // recorded and the game goes on.
        t.FullSheet(311, askFirst ? 2 : 3);
        t.board.picRollDices.Enabled = true;
        const EndOfGame expected = askFirst ? EndOfGame::Finished : EndOfGame::OverAfterThreeRolls;
        EXPECT_EQ(t.game.CheckEndOfGame(), expected);
        EXPECT_EQ(t.host.finishQuestions, askFirst ? 1 : 0);
        EXPECT_EQ(t.prog.Player1Total, 311);
        EXPECT_TRUE(t.Entered()) << "player 1's total is entered on its own";
        EXPECT_FALSE(t.board.GameIsOver);
        EXPECT_TRUE(t.prog.GameInProgress) << "the second player's game goes on";
        EXPECT_TRUE(t.board.picRollDices.Enabled);
        // The total is in the table: the last move is no longer on offer
        // to be taken back and entered again.
        EXPECT_FALSE(t.board.mnuUndoUndo.Enabled);
        EXPECT_FALSE(t.board.Toolbar2.Buttons[3].Enabled);
        EXPECT_FALSE(t.board.tmrGameOver.Enabled);
        EXPECT_TRUE(t.host.winners.empty());
        EXPECT_FALSE(t.board.cmdShowNextBoard.Visible);
    }
}

// Between the first player's end and the second player's next roll the
// game is still running: New Game asks before it leaves it.
TEST(EndOfGameCheck, AfterTheFirstPlayersEndNewGameStillAsks) {
    EndTable t(2);
    t.FullSheet(311, 3);
    t.game.CheckEndOfGame();
    // Cancel to the "Quit this Game?" message must leave round 52 and the total 311 untouched.
    t.host.messageAnswers = {MsgResult::Cancel};
    t.game.mnuNewGame_Click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, "Quit this Game?");
    EXPECT_EQ(t.board.Round, 52) << "Cancel keeps the game";
    EXPECT_EQ(t.board.lblGrandTotal.Caption, "311");
}

TEST(EndOfGameCheck, TwoPlayersSecondPlayerEndsTheGame) {
    for (bool askFirst : {false, true}) {
        EndTable t(2);
        t.SecondPlayerOnTurn();
        // Player 1's 200 beats player 2's 180, so exactly one winner dialog is expected.
        t.prog.Player1Total = 200;
        t.FullSheet(180, askFirst ? 1 : 3);
        const EndOfGame expected = askFirst ? EndOfGame::Finished : EndOfGame::OverAfterThreeRolls;
        EXPECT_EQ(t.game.CheckEndOfGame(), expected);
        EXPECT_EQ(t.prog.Player2Total, 180);
        // The stored name is padded with blanks to ten characters.
        EXPECT_EQ(t.prog.NewScore.Name, "Bob       ");
        ASSERT_EQ(t.host.winners.size(), 1u);
        EXPECT_TRUE(t.board.GameIsOver);
        EXPECT_TRUE(t.board.cmdShowNextBoard.Visible);
        EXPECT_TRUE(t.board.cmdShowNextBoard.Enabled);
    }
}

// ---- GameOver's steps ---------------------------------------------------------

TEST(GameOverSteps, OnePlayerGame) {
    EndTable t(1);
    t.FullSheet(222, 3);
    t.board.picRollDices.Enabled = true;
    t.board.Toolbar2.Buttons[4].Enabled = true;
    t.board.mnuUndoRedo.Enabled = true;
    // Set beforehand so the test sees what GameOver puts in the panel in its place.
    t.board.StatusBar1.Panels[2].Text = "Roll the dice or undo last move";
    t.game.GameOver();

    // An empty table gives the first place, and with one player there is no winner dialog and no
    // sound.
    EXPECT_EQ(t.host.panel2AtDate, std::vector<std::string>{" "});
    EXPECT_EQ(t.host.panel2AtScores, std::vector<std::string>{""});
    EXPECT_EQ(t.prog.NewScorePosition, 1);
    EXPECT_EQ(t.prog.NewScoreValue, 222);
    EXPECT_FALSE(t.board.picRollDices.Enabled);
    EXPECT_EQ(t.board.picRollDices.Picture, t.board.picRollOff.Picture);
    EXPECT_FALSE(t.board.Toolbar2.Buttons[3].Enabled);
    EXPECT_FALSE(t.board.Toolbar2.Buttons[4].Enabled);
    EXPECT_FALSE(t.board.mnuUndoUndo.Enabled);
    EXPECT_FALSE(t.board.mnuUndoRedo.Enabled);
    EXPECT_TRUE(t.prog.GameInProgress) << "New Game acts again";
    EXPECT_TRUE(t.board.GameIsOver);
    EXPECT_TRUE(t.host.winners.empty());
    EXPECT_TRUE(t.host.sounds.empty());
}

TEST(GameOverSteps, MarqueeAndItsTimer) {
    EndTable t(1);
    t.FullSheet(10, 3);
    // Set to 150 beforehand to show that GameOver sets the interval to 1.
    t.board.tmrGameOver.Interval = 150;
    t.game.GameOver();
    const std::string& text = t.board.MarqueeText;
    // 50 blanks, 18 characters of spaced text, 28 blanks and the 59-character hint make 155.
    ASSERT_EQ(text.size(), 155u);
    EXPECT_EQ(text.substr(0, 50), std::string(50, ' '));
    EXPECT_EQ(text.substr(50, 18), "G a m e  O v e r !");
    EXPECT_EQ(text.substr(68, 28), std::string(28, ' '));
    EXPECT_EQ(text.substr(96), "To begin a new game click the 'New Game' button or press F2");
    EXPECT_EQ(t.board.tmrGameOver.Interval, 1);
    EXPECT_TRUE(t.board.tmrGameOver.Enabled);
}

TEST(GameOverSteps, TwoPlayerScoresDialogOnlyForAPlace) {
    EndTable t(2);
    TopScorePlacesArray full;
    // Twenty records, 900 down to 881, so the table has no empty place left.
    for (int i = 0; i < 20; ++i) {
        full[i] = MakeScoreRecord("Pro", 900 - i, "01/01/2026");
    }
    // An empty returned string means the write succeeded.
    ASSERT_EQ(WriteTopScoreTable(t.ScoreFile(), full), "");

    t.FullSheet(150, 3);
    t.game.GameOver();
    // -1 means 150 is below every one of the twenty scores, so no dialog opens.
    EXPECT_EQ(t.prog.NewScorePosition, -1);
    EXPECT_EQ(t.host.topScoreDialogs, 0);

    t.SecondPlayerOnTurn();
    t.FullSheet(895, 3);
    t.game.GameOver();
    // 895 is already at place 6 (900 - 5), so the equal new score goes below it, at place 7, which
    // is index 6.
    EXPECT_EQ(t.prog.NewScorePosition, 7) << "below the equal 895";
    EXPECT_EQ(t.host.topScoreDialogs, 1);
    EXPECT_EQ(ReadTopScoreTable(t.ScoreFile()).Places[6].Name, "Bob       ");
}

TEST(GameOverSteps, AfterTwoPlayerGameRollButtonIsOffAndViewerOffersPlayerOne) {
    EndTable t(2);
    t.SecondPlayerOnTurn();
    t.board.picRollDices.Enabled = true;
    // The caption from an earlier game must be replaced by the one offering player 1's board.
    t.board.cmdShowNextBoard.Caption = "    Show      Player 2's  Board"; // left by an earlier game
    t.FullSheet(100, 3);
    t.game.GameOver();
    EXPECT_FALSE(t.board.picRollDices.Enabled);
    EXPECT_EQ(t.board.picRollDices.Picture, t.board.picRollOff.Picture);
    EXPECT_EQ(t.board.cmdShowNextBoard.Caption, "    Show      Player 1's  Board");
    EXPECT_TRUE(t.board.GameIsOver);
    EXPECT_TRUE(t.board.tmrGameOver.Enabled);
}

TEST(GameOverSteps, UnwritableScoresStillEndTheGameWithOneMessage) {
    EndTable t(1);
    // A one-byte file named scores is put in the folder; the game still has to end, show one "Open
    // scores" message and open the dialog.
    testing_support::WriteBytes(t.folder.path() / "scores", {'x'});
    t.FullSheet(120, 3);
    t.game.GameOver();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, "Open scores");
    EXPECT_TRUE(t.board.GameIsOver);
    EXPECT_TRUE(t.board.tmrGameOver.Enabled);
    EXPECT_EQ(t.host.topScoreDialogs, 1);
}

// ---- The winner dialog --------------------------------------------------------

namespace {

// Ends a two-player game with the given totals and returns the single winner dialog's texts.
WinnerTexts EndTwoPlayerGame(EndTable& t, int total1, int total2) {
    t.SecondPlayerOnTurn();
    t.prog.Player1Total = total1;
    t.FullSheet(total2, 3);
    t.game.GameOver();
    EXPECT_EQ(t.host.winners.size(), 1u);
    // EXPECT_EQ does not stop the test, so the empty check keeps a missing dialog from indexing an
    // empty vector.
    return t.host.winners.empty() ? WinnerTexts{} : t.host.winners[0];
}

} // namespace

// Equal totals give the draw text and the "draw" sound, with no winner named.
TEST(WinnerDialog, DrawPlaysDraw) {
    EndTable t(2);
    const WinnerTexts texts = EndTwoPlayerGame(t, 240, 240);
    EXPECT_EQ(texts.lblWiner, "It's a Draw!");
    EXPECT_EQ(texts.lblScore1, "240");
    EXPECT_EQ(texts.lblScore2, "240");
    EXPECT_EQ(t.host.sounds, std::vector<std::string>{"draw"});
}

TEST(WinnerDialog, TenCharacterNameIsFollowedByWinsWithoutBlank) {
    EndTable t(2);
    t.prog.Settings.Player1 = FixedText10("Maximilian");
    const WinnerTexts texts = EndTwoPlayerGame(t, 301, 300);
    // The winner label is the name field of ten characters followed by "Wins!", so a ten-letter
    // name leaves no blank in between.
    EXPECT_EQ(texts.lblWiner, "MaximilianWins!");
    // The total-score labels use the name without its padding blanks.
    EXPECT_EQ(texts.lblPlayer1, "Maximilian's Total Score:");
    EXPECT_EQ(texts.lblPlayer2, "Bob's Total Score:");
    EXPECT_EQ(t.host.sounds, std::vector<std::string>{"applause"});
}

TEST(WinnerDialog, EightCharacterNameIsFollowedByTwoBlanks) {
    EndTable t(2);
    t.prog.Settings.Player2 = FixedText10("Jennifer");
    t.prog.SoundOn = false;
    const WinnerTexts texts = EndTwoPlayerGame(t, -5, 12);
    // "Jennifer" has 8 letters, so 2 padding blanks come before "Wins!"; a negative total is shown
    // with its sign.
    EXPECT_EQ(texts.lblWiner, "Jennifer  Wins!");
    EXPECT_EQ(texts.lblPlayer2, "Jennifer's Total Score:");
    EXPECT_EQ(texts.lblScore1, "-5");
    EXPECT_EQ(texts.lblScore2, "12");
    EXPECT_TRUE(t.host.sounds.empty()) << "no sound while sound is off";
}
