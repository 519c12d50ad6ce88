/*
 * Two modal dialogs for the end of a game, each built on the stack and run by a static call.
 * frmEndGame asks whether to finish or take back the last move; its buttons write the answer into
 * program.EndGameFinish, and Ask returns that flag after exec rather than exec's result. Each way
 * out sets the flag: Finish to true, and Undo, Escape and the window's close button, which all
 * pass through reject, to false. frmTheWinerIs shows the names, scores and winner line from
 * WinnerTexts as they come and closes on its one button.
 */
#include "EndGameDialogs.h"

#include "DialogSupport.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

frmEndGame::frmEndGame(game::Program& program, QWidget* board) : QDialog(board), program_(program) {
    setWindowTitle(QStringLiteral("Finish Game?"));
    // No context-help button in the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    ApplyDialogCursor(this, program.AppPath);

    cmdFinish = new QPushButton(QStringLiteral("&Finish Game"), this);
    cmdUndo = new QPushButton(QStringLiteral("&Undo Last Move"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    for (QPushButton* button : {cmdFinish, cmdUndo}) {
        button->setMinimumSize(150, 36);
    }
    // Enter chooses Finish Game.
    cmdFinish->setDefault(true);

    auto* buttons = new QHBoxLayout(this);
    buttons->setContentsMargins(24, 22, 24, 22);
    buttons->setSpacing(16);
    buttons->addWidget(cmdFinish);
    buttons->addWidget(cmdUndo);

    connect(cmdFinish, &QPushButton::clicked, this, &frmEndGame::cmdFinish_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &frmEndGame::cmdUndo_Click);

    // Fixed to what the layout needs, so the box cannot be resized; it must come before
    // CentreOver, which measures a dialog not yet shown by its own size.
    setFixedSize(sizeHint());
    CentreOver(this, board);
}

// Blocks until the dialog closes; the dialog lives only for this call.
bool frmEndGame::Ask(game::Program& program, QWidget* board) {
    frmEndGame dialog(program, board);
    dialog.exec();
    return program.EndGameFinish;
}

void frmEndGame::cmdFinish_Click() {
    program_.EndGameFinish = true;
    accept();
}

void frmEndGame::cmdUndo_Click() {
    program_.EndGameFinish = false;
    // The base class's reject, not this class's override, which would call back here without end.
    QDialog::reject();
}

void frmEndGame::reject() {
    // Escape and the window's close button land here, so they count as Undo.
    cmdUndo_Click();
}

frmTheWinerIs::frmTheWinerIs(const game::WinnerTexts& texts, const game::Program& program,
                             QWidget* board)
    : QDialog(board) {
    setWindowTitle(QStringLiteral("And the Winner is..."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    ApplyDialogCursor(this, program.AppPath);

    auto plain = [this](const std::string& text, const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText); // keeps the blanks of a padded name
        label->setText(QString::fromStdString(text));
        return label;
    };
    lblPlayer1 = plain(texts.lblPlayer1, "lblPlayer1");
    lblScore1 = plain(texts.lblScore1, "lblScore1");
    lblPlayer2 = plain(texts.lblPlayer2, "lblPlayer2");
    lblScore2 = plain(texts.lblScore2, "lblScore2");
    lblWiner = plain(texts.lblWiner, "lblWiner");

    // Scores are bold, 15 % larger and right-aligned in a column at least 60 wide, so the numbers
    // line up.
    QFont scoreFont = lblScore1->font();
    scoreFont.setBold(true);
    scoreFont.setPointSizeF(scoreFont.pointSizeF() * 1.15);
    for (QLabel* score : {lblScore1, lblScore2}) {
        score->setFont(scoreFont);
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        score->setMinimumWidth(60);
    }

    QFont winnerFont = lblWiner->font();
    winnerFont.setBold(true);
    winnerFont.setPointSizeF(winnerFont.pointSizeF() * 1.6);
    lblWiner->setFont(winnerFont);
    lblWiner->setAlignment(Qt::AlignCenter);
    // Dark red on a light background, pink on a dark one.
    KeepReadable(lblWiner, QPalette::WindowText, QColor(160, 20, 30), QColor(255, 128, 128));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setMinimumSize(110, 34);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &frmTheWinerIs::cmdClose_Click);

    // Names in column 0, scores in column 1, one row per player.
    auto* scores = new QGridLayout;
    scores->setHorizontalSpacing(28);
    scores->setVerticalSpacing(10);
    scores->addWidget(lblPlayer1, 0, 0);
    scores->addWidget(lblScore1, 0, 1);
    scores->addWidget(lblPlayer2, 1, 0);
    scores->addWidget(lblScore2, 1, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(cmdClose);
    closeRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(16);
    layout->addLayout(scores);
    layout->addWidget(rule);
    layout->addWidget(lblWiner);
    layout->addLayout(closeRow);

    // At least 340 wide: a hint of 290 by 200 becomes 340 by 200, while a wider hint is kept.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    CentreOver(this, board);
}

// Like Ask, blocks until the dialog closes; there is no answer to return.
void frmTheWinerIs::Announce(const game::WinnerTexts& texts, const game::Program& program,
                             QWidget* board) {
    frmTheWinerIs dialog(texts, program, board);
    dialog.exec();
}

// Accepting only closes the box; the outcome is already decided.
void frmTheWinerIs::cmdClose_Click() {
    accept();
}

} // namespace shell
