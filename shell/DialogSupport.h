// What every small dialog of the game shares: centring over the window that
// opened it, the game's own mouse cursor, link labels, colours that read on a
// light and a dark desktop palette, and the "File Error" text.
#pragma once

#include <QColor>
#include <QCursor>
#include <QPalette>
#include <QString>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace shell {

// Moves `dialog` so that its centre lies on the centre of `anchor` (the board
// window, or the welcome dialog before the board exists), frames included.
// With no anchor the dialog is centred on the screen. A `topDivisor` other
// than 2 moves it up or down: Top = anchor Top + anchor Height / topDivisor -
// own Height / topDivisor (1.5 sets it lower than centred).
void CentreOver(QWidget* dialog, const QWidget* anchor, double topDivisor = 2.0);

// A label showing `shown` as a link to `url`; a click on it raises
// linkActivated and opens nothing by itself.
QLabel* LinkLabel(const QString& url, const QString& shown, QWidget* parent);

// The "Web site:" and "E-Mail:" rows of the welcome and about boxes, laid out
// in `frame`; the two link labels report a click through linkActivated.
struct LinkRows {
    QLabel* Label1;
    QLabel* lblWebSite;
    QLabel* Label2;
    QLabel* lblemail;
};
LinkRows MakeLinkRows(QFrame* frame);

// The contrast of two colours as the web's accessibility guidelines measure
// it: 1 for equal colours up to 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// Of `first` and `second`, the colour that stands out more from `against`.
QColor MoreDistinct(const QColor& against, const QColor& first, const QColor& second);

// Calls `apply` with `onLight` or `onDark`, whichever stands out more from
// `widget`'s background, now and whenever that background changes with the
// desktop palette.
void FollowBackground(QWidget* widget, const QColor& onLight, const QColor& onDark,
                      std::function<void(const QColor&)> apply);

// Gives `widget` the colour `onLight` or `onDark` for its `role` (its text),
// whichever stands out more from the widget's background, and
// chooses again whenever that background changes with the desktop palette.
// A text of a fixed colour thus stays readable on a dark desktop while it
// looks as it was made on a light one.
void KeepReadable(QWidget* widget, QPalette::ColorRole role, const QColor& onLight,
                  const QColor& onDark);

// The game's navy for titles, and the light blue that stands in for it on a
// dark background; the same pair for links.
inline const QColor NavyInk(0x00, 0x33, 0x66);
inline const QColor NavyInkOnDark(0xa8, 0xd4, 0xff);
inline const QColor LinkInk(0x1a, 0x5f, 0xb4);
inline const QColor LinkInkOnDark(0x8c, 0xc4, 0xff);

// The navy of the welcome and about titles and of the top-score message,
// kept readable (see KeepReadable).
void UseNavyInk(QWidget* label);

// Keeps a window without a parent above `owner`'s window on screen. Used for
// the boxes that must stay usable while the board window is disabled.
void KeepAbove(QWidget* window, const QWidget* owner);

// The game's cursor for a dialog: "base.cur" from the folder `appPath`, or the
// ordinary arrow when that file is missing or unreadable.
QCursor DialogCursor(const std::string& appPath);

// Gives `dialog` the game's cursor (see DialogCursor).
void ApplyDialogCursor(QWidget* dialog, const std::string& appPath);

// The text of a failed file open as the game reports it: the error number,
// the system's description and "Cannot open file", joined without blanks.
QString FileErrorText(int errorNumber, const QString& description);

// The "Open scores" box of the top-score tables and the rules viewer.
void ShowOpenScoresMessage(QWidget* parent, const QString& text);
// The same box for a file that could not be opened: the problem, then
// "Cannot open " and the file name.
void ShowOpenScoresError(QWidget* parent, const QString& problem, const QString& fileName);

// Error numbers the game reports for a file that cannot be opened.
constexpr int FileNotFoundError = 53;
constexpr int FileAccessError = 75;

} // namespace shell
