/*
 * Builds and runs the modal welcome dialog: ShowModal creates it on the stack, runs exec and
 * returns once it closes. The constructor lays out a heading, the picture beside a column of five
 * buttons, a rule, the two links and the check box, then fixes the size, sets cursors and centres
 * the dialog. Play records the choice in the shared game::Program before accepting, and Exit
 * rejects. Quick Start, Options and Top Scores open their own windows over this one. The check box
 * swaps ShowDialog and ShowSplash, and both accept and reject end in done, which quits the help
 * viewer first.
 */
#include "frmWelcome.h"

#include "AppInfo.h"
#include "DialogArt.h"
#include "DialogSupport.h"
#include "HelpViewer.h"
#include "HoverCommand.h"
#include "Links.h"
#include "frmAbout.h"
#include "frmOptions.h"
#include "frmQuickStart.h"
#include "frmScores2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace shell {

// The dialog has no parent window and keeps only a reference to program, so program must outlive
// it; ShowModal's stack dialog does.
frmWelcome::frmWelcome(game::Program& program) : QDialog(nullptr), program_(program) {
    setWindowTitle(QStringLiteral("Welcome to Quorvane 2.0"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Name and version over the picture and the five buttons.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblTitle = new QLabel(SpacedTitle(ProgramTitle()), Frame1);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    UseNavyInk(lblTitle);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(QStringLiteral("Version 2.0"), Frame1);
    lblVersion->setAlignment(Qt::AlignCenter);
    auto* heading = new QVBoxLayout(Frame1);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->setSpacing(2);
    heading->addWidget(lblTitle);
    heading->addWidget(lblVersion);

    Image1 = new QLabel(this);
    Image1->setPixmap(WelcomePicture());
    Image1->setAlignment(Qt::AlignCenter);

    // The five buttons, Play first and foremost, Exit last.
    Frame4 = new QFrame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    cmdPlay = new HoverCommand(QStringLiteral("&Play"), Frame4);
    cmdQuickStart = new HoverCommand(QStringLiteral("&Quick Start"), Frame4);
    cmdOptions = new HoverCommand(QStringLiteral("&Options"), Frame4);
    cmdScores = new HoverCommand(QStringLiteral("&Top Scores"), Frame4);
    cmdExit = new HoverCommand(QStringLiteral("&Exit"), Frame4);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdQuickStart->setObjectName(QStringLiteral("cmdQuickStart"));
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    cmdScores->setObjectName(QStringLiteral("cmdScores"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto* buttons = new QVBoxLayout(Frame4);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    // Starts at 160x38 and grows to the largest sizeHint of the five buttons; for example, a hint
    // of 172x34 gives 172x38.
    QSize buttonSize(160, 38);
    for (HoverCommand* button : {cmdPlay, cmdQuickStart, cmdOptions, cmdScores, cmdExit}) {
        buttonSize = buttonSize.expandedTo(button->sizeHint());
    }
    // Every button gets that one fixed size, so the column is even whatever each label needs.
    for (HoverCommand* button : {cmdPlay, cmdQuickStart, cmdOptions, cmdScores, cmdExit}) {
        button->setFixedSize(buttonSize);
        buttons->addWidget(button);
    }
    connect(cmdPlay, &HoverCommand::Click, this, &frmWelcome::cmdPlay_Click);
    connect(cmdExit, &HoverCommand::Click, this, &frmWelcome::cmdExit_Click);
    connect(cmdQuickStart, &HoverCommand::Click, this, &frmWelcome::cmdQuickStart_Click);
    connect(cmdOptions, &HoverCommand::Click, this, &frmWelcome::cmdOptions_Click);
    connect(cmdScores, &HoverCommand::Click, this, &frmWelcome::cmdScores_Click);
    cmdPlay->setDefault(true); // Enter plays

    auto* middle = new QHBoxLayout;
    middle->setSpacing(28);
    middle->addWidget(Image1, 1);
    middle->addWidget(Frame4);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    // The two links.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    // The link labels are made inside Frame2, and their pointers are kept so the two link signals
    // can be connected below.
    const LinkRows rows = MakeLinkRows(Frame2);
    Label1 = rows.Label1;
    lblWebSite = rows.lblWebSite;
    Label2 = rows.Label2;
    lblemail = rows.lblemail;
    connect(lblWebSite, &QLabel::linkActivated, this, &frmWelcome::lblWebSite_Click);
    connect(lblemail, &QLabel::linkActivated, this, &frmWelcome::lblemail_Click);

    Frame6 = new QFrame(this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Check1 = new QCheckBox(QStringLiteral("Don't show this dialog next time"), Frame6);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* checkRow = new QHBoxLayout(Frame6);
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->addWidget(Check1);
    checkRow->addStretch();
    // A change of the box, by the user or by the options, runs its rule.
    connect(Check1, &QCheckBox::toggled, this, &frmWelcome::Check1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(Frame1);
    layout->addLayout(middle);
    layout->addWidget(Line1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame6);

    // This must run after the whole layout is filled; fixing the size earlier would lock in a
    // smaller hint.
    setFixedSize(sizeHint());

    // Form_Load: the game's cursor, on the dialog and on the check box's
    // window and frame as well; then centred on the screen.
    ApplyDialogCursor(this, program_.AppPath);
    ApplyDialogCursor(Check1, program_.AppPath);
    ApplyDialogCursor(Frame6, program_.AppPath);
    CentreOver(this, nullptr);
}

void frmWelcome::ShowModal(game::Program& program) {
    // Destroyed when exec returns, so nothing of the dialog outlives one showing.
    frmWelcome dialog(program);
    dialog.exec();
}

void frmWelcome::cmdPlay_Click() {
    // Set before accept so the caller sees it as soon as exec returns; Exit leaves it untouched.
    program_.PlayChosen = true;
    accept();
}

void frmWelcome::cmdExit_Click() {
    reject();
}

void frmWelcome::cmdQuickStart_Click() {
    frmQuickStart::ShowFromWelcome(program_, this);
}

void frmWelcome::cmdOptions_Click() {
    frmOptions::ShowModal(program_, this);
    // The options may have changed ShowDialog, and the box shows its inverse. setChecked emits
    // toggled only when the state really changes, and then Check1_Click runs and marks the
    // settings changed again.
    Check1->setChecked(!program_.Settings.ShowDialog);
}

void frmWelcome::cmdScores_Click() {
    program_.ShowNewScore = false;
    frmScores2::ShowModal(program_, this);
}

void frmWelcome::Check1_Click() {
    game::GameSettings& s = program_.Settings;
    // Reads the box's state rather than the toggled argument. After this runs, ShowDialog and
    // ShowSplash are always opposite: checked means splash and no dialog.
    if (Check1->isChecked()) {
        s.ShowDialog = false;
        s.ShowSplash = true;
    } else {
        s.ShowSplash = false;
        s.ShowDialog = true;
    }
    // Set on every toggle, even one that brings the box back to where it began.
    program_.SettingsChanged = true;
}

void frmWelcome::lblWebSite_Click() {
    VisitWebSite();
}

void frmWelcome::lblemail_Click() {
    SendMailToAuthor();
}

// accept and reject both reach QDialog::done, so every way this dialog closes passes through here
// and quits the help viewer before the result is set.
void frmWelcome::done(int result) {
    HelpViewer::Quit();
    QDialog::done(result);
}

} // namespace shell
