// Every window and dialog on a dark desktop palette: a text whose colour is
// fixed must stand out from what lies under it, by 3:1 for titles and 4.5:1
// for other text. The palette is that of a common dark scheme for Qt
// programs outside Plasma.
#include "BoardWindow.h"
#include "TempFolder.h"
#include "shell/EndGameDialogs.h"
#include "shell/HelpViewer.h"
#include "shell/frmAbout.h"
#include "shell/frmOptions.h"
#include "shell/frmQuickStart.h"
#include "shell/frmScores2.h"
#include "shell/frmSplash.h"
#include "shell/frmWelcome.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Sets every role a dialog may draw with: white text on a near-black window and a grey base. Any
// colour a dialog fixes for itself is then drawn against dark ground rather than the default
// palette.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x22, 0x20, 0x20);
    const QColor base(0x3d, 0x3d, 0x3d);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x97, 0x97, 0x97));
    dark.setColor(QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b));
    dark.setColor(QPalette::Mid, QColor(0x4a, 0x49, 0x47));
    dark.setColor(QPalette::Dark, QColor(0x30, 0x2f, 0x2e));
    dark.setColor(QPalette::Shadow, QColor(0xe7, 0xe4, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    dark.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    dark.setColor(QPalette::LinkVisited, QColor(0xa7, 0x0b, 0x06));
    dark.setColor(QPalette::ToolTipBase, QColor(0x3f, 0x3f, 0x36));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// Divides the lighter colour's relative luminance plus 0.05 by the darker's plus 0.05, which gives
// 1 for equal colours and 21 for white on black. Each sRGB channel is first turned into linear
// light. Example: base 0x3d3d3d has a luminance of about 0.047, so white on it gives 1.05 / 0.097,
// about 10.9.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Large text in the guidelines' sense: 18 points, or 14 points bold.
bool IsTitle(const QFont& font) {
    // QFontInfo reports the size of the font actually found, so a requested size the system cannot
    // match is judged as it is drawn.
    const double points = QFontInfo(font).pointSizeF();
    return points >= 18 || (font.bold() && points >= 14);
}

// Checks every label of `window` as it is drawn: what lies under a label is
// the colour most of its pixels have, its text the colour (seen at least
// twice) that stands out most from that.
void CheckLabels(QWidget* window, const char* name) {
    // Shown and exposed first, so the grab is of the window as the desktop draws it.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty()) {
            continue;
        }
        // The label's rectangle in window coordinates, cut to the grab so that no pixel outside
        // the image is read.
        const QRect area =
            QRect(label->mapTo(window, QPoint(0, 0)), label->size()).intersected(shot.rect());
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ++counts[shot.pixel(x, y)];
            }
        }
        // Starts from the value 0, and a colour replaces it only with a strictly greater count.
        // Among equal counts, whichever colour the hash visits first wins.
        QRgb under = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(under)) {
                under = it.key();
            }
        }
        // Starting at 1, a label drawn in one colour only, or whose other colours each occur once,
        // gets a ratio of 1 and fails. Colours seen just once are left out of the search.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() >= 2) {
                best = std::max(best, Contrast(QColor(it.key()), QColor(under)));
            }
        }
        EXPECT_GE(best, IsTitle(label->font()) ? 3.0 : 4.5)
            << name << ": \"" << label->text().toStdString() << "\"";
    }
}

// Checks the texts of a document whose colour or background the document or
// its viewer fixed; a text in the palette's colours on the palette's page is
// the desktop's own choice.
void CheckDocument(const QTextEdit* view, const char* name) {
    const QTextDocument* document = view->document();
    // The background the root frame sets for the page, or NoBrush if it sets none.
    const QBrush page = document->rootFrame()->frameFormat().background();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QBrush cell;
        QTextCursor at(block);
        // Inside a table, the cell's background sits between the block's and the page's.
        if (const QTextTable* table = at.currentTable()) {
            cell = table->cellAt(at).format().background();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            const QTextCharFormat format = part.charFormat();
            if (part.text().trimmed().isEmpty()) {
                continue;
            }
            // A link is drawn in the palette's link colour unless it says
            // otherwise.
            const bool fixedInk = format.hasProperty(QTextFormat::ForegroundBrush) &&
                                  !(format.isAnchor() && format.foreground().color() ==
                                                             view->palette().color(QPalette::Link));
            QBrush back = format.background();
            // The first background that is set wins, looked for in the character format, then the
            // block, the cell and the page.
            for (const QBrush& below : {block.blockFormat().background(), cell, page}) {
                if (back.style() == Qt::NoBrush) {
                    back = below;
                }
            }
            // A text is skipped only when both sides are inherited: ink not fixed and no
            // background anywhere in that chain.
            if (!fixedInk && back.style() == Qt::NoBrush) {
                continue;
            }
            // Ink that is not fixed is taken from the viewer's palette, its link colour for
            // anchors, so a fixed background is still measured against the text the palette gives.
            const QColor ink = fixedInk ? format.foreground().color()
                                        : view->palette().color(format.isAnchor() ? QPalette::Link
                                                                                  : QPalette::Text);
            // With fixed ink and no background set, the paper is the palette's Base, the colour a
            // QTextEdit fills its page with.
            const QColor paper =
                back.style() == Qt::NoBrush ? view->palette().color(QPalette::Base) : back.color();
            // Headings count as titles and need only 3:1.
            EXPECT_GE(Contrast(ink, paper), block.blockFormat().headingLevel() > 0 ? 3.0 : 4.5)
                << name << ": \"" << part.text().toStdString() << "\"";
        }
    }
}

// A first callback that ignores its text and a second that answers true for any text.
shell::ScoreDialogSounds Silent() {
    return {[](const QString&) {}, [](const QString&) { return true; }};
}

class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        // The palette in force before the test is kept and put back in TearDown, so later tests
        // see it unchanged.
        light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        program.Settings = game::GameSettings::FirstRunDefaults();
        program.AppPath = folder.appPath();
        program.ScoresPath = folder.appPath();
        // A shown board for the dialogs to sit over.
        board.resize(330, 560);
        board.show();
    }
    void TearDown() override { QApplication::setPalette(light); }

    QPalette light;
    testing_support::TempFolder folder;
    game::Program program;
    QWidget board;
};

TEST_F(DarkDesktop, DialogTitlesMessagesAndLinksStandOut) {
    shell::frmWelcome welcome(program);
    CheckLabels(&welcome, "welcome");
    welcome.hide();
    shell::frmOptions options(program, &board);
    CheckLabels(&options, "options");
    options.hide();
    shell::frmScores2 scores(program, &board, Silent());
    CheckLabels(&scores, "top scores");
    scores.hide();
    // A second top-score dialog is built after a new score of 1366 at position 3 is set.
    program.ShowNewScore = true;
    program.NewScoreValue = 1366;
    program.NewScorePosition = 3;
    shell::frmScores2 placed(program, &board, Silent());
    CheckLabels(&placed, "top scores with a new score");
    placed.hide();
    shell::frmEndGame question(program, &board);
    CheckLabels(&question, "finish game");
    question.hide();
    // The texts are given directly, so the winner dialog shows these sample totals.
    shell::frmTheWinerIs winner(
        {"Ann's Total Score:", "1234", "Bob's Total Score:", "987", "Ann Wins!"}, program, &board);
    CheckLabels(&winner, "winner");
    winner.hide();
    shell::frmSplash splash([] {});
    CheckLabels(&splash, "splash");
    splash.hide();
    // A plain QMessageBox checks standard message text under the same palette.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Open scores"),
                    QStringLiteral("The top-score table is empty."), QMessageBox::Ok, &board);
    CheckLabels(&box, "message box");
}

TEST_F(DarkDesktop, TextsAreChosenAgainWhenTheDesktopTurnsDark) {
    // Both windows are built under the light palette and only then switched to dark. The test thus
    // sees whether they choose their colours again after the change.
    QApplication::setPalette(light);
    shell::frmAbout about(program, &board);
    const QString beside = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/beside/");
    ASSERT_TRUE(shell::HelpViewer::ShowContents(beside, nullptr));
    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents(); // the windows learn of it from posted events
    CheckLabels(&about, "about");
    // The help window opened before the switch is the one measured, not a new one.
    CheckDocument(shell::HelpViewer::Current()->Browser(), "help");
    shell::HelpViewer::Quit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the next test opens anew
}

TEST_F(DarkDesktop, RulesAndHelpDocumentsStandOut) {
    shell::frmQuickStart rules(program, &board);
    rules.show();
    CheckDocument(rules.RichTextBox1, "quick start");
    const QString beside = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/beside/");
    ASSERT_TRUE(shell::HelpViewer::ShowContents(beside, nullptr));
    CheckDocument(shell::HelpViewer::Current()->Browser(), "help");
    shell::HelpViewer::Quit();
}

class DarkBoard : public testing_support::BoardWindowTest {
protected:
    void SetUp() override {
        // The base fixture runs first under the light palette; only then does the palette turn
        // dark.
        BoardWindowTest::SetUp();
        light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override {
        // Reverse order: the base fixture tears down while the palette is still dark, and then the
        // light palette is restored.
        BoardWindowTest::TearDown();
        QApplication::setPalette(light);
    }
    QPalette light;
};

TEST_F(DarkBoard, SheetStatusBarAndTheHighlightedRowStandOut) {
    Open(4, 4, 2);
    Roll({1, 2, 3, 4, 6});
    QWidget* cell = W("cmdRand(3)");
    // The pointer goes to the cell's centre and then one pixel on, giving a second move inside the
    // cell before the hover state is checked.
    QTest::mouseMove(cell, cell->rect().center());
    QTest::mouseMove(cell, cell->rect().center() + QPoint(1, 0));
    ASSERT_TRUE(Model().HoverActive) << "the row under the pointer is highlighted";
    // The whole board window, with its highlighted row, is checked label by label.
    CheckLabels(window.get(), "board");
}

} // namespace
