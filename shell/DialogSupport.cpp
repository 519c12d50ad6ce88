/*
 * Helpers that the game's small dialogs share. Two ink colours are compared by contrast against a
 * widget's background, and a ReadableInk object parented to that widget repeats the choice on each
 * palette change, handing the winner to a callback. KeepReadable writes that colour into the
 * palette, LinkLabel into the link's markup, and UseNavyInk is KeepReadable with the navy pair.
 * The rest places and ties windows (CentreOver, KeepAbove), gives dialogs the game's cursor,
 * builds the web and mail rows, and words the file-open error messages.
 */
#include "DialogSupport.h"
#include "AppInfo.h"
#include <QFrame>
#include <QGridLayout>

#include "board/Artwork.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

namespace {

// Relative luminance of an sRGB colour: each channel is first made linear, then weighted by the
// eye's sensitivity to it; white gives 1 and black 0.
double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Watches a widget's background and hands on the colour that suits it.
class ReadableInk : public QObject {
public:
    // A child of the widget, so it lives exactly as long as the widget; choosing in the
    // constructor means the callback has run once before it returns.
    ReadableInk(QWidget* widget, const QColor& onLight, const QColor& onDark,
                std::function<void(const QColor&)> apply)
        : QObject(widget), widget_(widget), onLight_(onLight), onDark_(onDark),
          apply_(std::move(apply)) {
        widget->installEventFilter(this);
        Choose();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            Choose();
        }
        // Returning false lets the widget handle the palette change itself as well.
        return false;
    }

private:
    void Choose() {
        // The background is the palette colour of the widget's own background role, so a widget
        // with a non-default role is judged against what it really paints.
        apply_(
            MoreDistinct(widget_->palette().color(widget_->backgroundRole()), onLight_, onDark_));
    }

    QWidget* widget_;
    QColor onLight_;
    QColor onDark_;
    std::function<void(const QColor&)> apply_;
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to both keeps the ratio finite for black: white against black gives 1.05 / 0.05
    // = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MoreDistinct(const QColor& against, const QColor& first, const QColor& second) {
    // On a tie the first colour wins.
    return ContrastRatio(first, against) >= ContrastRatio(second, against) ? first : second;
}

void FollowBackground(QWidget* widget, const QColor& onLight, const QColor& onDark,
                      std::function<void(const QColor&)> apply) {
    // Not leaked: the filter object is a child of `widget` and is deleted with it.
    new ReadableInk(widget, onLight, onDark, std::move(apply));
}

void KeepReadable(QWidget* widget, QPalette::ColorRole role, const QColor& onLight,
                  const QColor& onDark) {
    FollowBackground(widget, onLight, onDark, [widget, role](const QColor& ink) {
        // Setting the colour it has would only send another palette change.
        if (widget->palette().color(role) != ink) {
            QPalette palette = widget->palette();
            palette.setColor(role, ink);
            // setPalette sends a PaletteChange that calls this again; the check above then finds
            // the same ink and the round ends there.
            widget->setPalette(palette);
        }
    });
}

void UseNavyInk(QWidget* label) {
    KeepReadable(label, QPalette::WindowText, NavyInk, NavyInkOnDark);
}

void CentreOver(QWidget* dialog, const QWidget* anchor, double topDivisor) {
    // Before the dialog is first shown its frame is not known; its own size
    // is then the best measure there is.
    const QSize own = dialog->isVisible() ? dialog->frameGeometry().size() : dialog->size();
    QRect area;
    if (anchor != nullptr) {
        area = anchor->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        // With neither an anchor nor a screen the dialog stays where it is.
        return;
    }
    // Example: an anchor at top 100 and 600 high and a dialog 200 high give 100 + 300 - 100 = 300
    // with divisor 2, and 100 + 400 - 133 = 367 with 1.5.
    const int left = area.left() + area.width() / 2 - own.width() / 2;
    const int top = area.top() + static_cast<int>(area.height() / topDivisor) -
                    static_cast<int>(own.height() / topDivisor);
    dialog->move(left, top);
}

QLabel* LinkLabel(const QString& url, const QString& shown, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // The link's colour is written into its text: a label takes its links'
    // colour from the palette only when it reads the text.
    FollowBackground(label, LinkInk, LinkInkOnDark, [label, url, shown](const QColor& ink) {
        const QString text = QStringLiteral("<a href=\"%1\" style=\"color:%2;\">%3</a>")
                                 .arg(url.toHtmlEscaped(), ink.name(), shown.toHtmlEscaped());
        // The same text is not set again.
        if (label->text() != text) {
            label->setText(text);
        }
    });
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void KeepAbove(QWidget* window, const QWidget* owner) {
    // Without an owner, or while the owner's window has no native window yet, nothing is done.
    if (owner == nullptr || owner->window()->windowHandle() == nullptr) {
        return;
    }
    window->winId(); // creates the native window so that it can take an owner
    window->windowHandle()->setTransientParent(owner->window()->windowHandle());
}

QCursor DialogCursor(const std::string& appPath) {
    return ui::LoadBoardCursor(QString::fromStdString(appPath));
}

void ApplyDialogCursor(QWidget* dialog, const std::string& appPath) {
    dialog->setCursor(DialogCursor(appPath));
}

QString FileErrorText(int errorNumber, const QString& description) {
    // Example: 53 and "File not found" give "53File not foundCannot open file".
    return QString::number(errorNumber) + description + QStringLiteral("Cannot open file");
}

void ShowOpenScoresMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Open scores"), text);
}

void ShowOpenScoresError(QWidget* parent, const QString& problem, const QString& fileName) {
    ShowOpenScoresMessage(parent, problem + QStringLiteral("Cannot open ") + fileName);
}

LinkRows MakeLinkRows(QFrame* frame) {
    LinkRows rows;
    rows.Label1 = new QLabel(QStringLiteral("Web site:"), frame);
    rows.lblWebSite = LinkLabel(WebSiteAddress(), WebSiteAddress(), frame);
    rows.Label2 = new QLabel(QStringLiteral("E-Mail:"), frame);
    rows.lblemail = LinkLabel(QStringLiteral("mailto:") + AuthorMail(), AuthorMail(), frame);
    // The grid becomes the frame's layout and every label is a child of the frame, so all go with
    // it.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(12);
    grid->addWidget(rows.Label1, 0, 0);
    grid->addWidget(rows.lblWebSite, 0, 1);
    grid->addWidget(rows.Label2, 1, 0);
    grid->addWidget(rows.lblemail, 1, 1);
    // The link column takes any extra width; the caption column keeps its own.
    grid->setColumnStretch(1, 1);
    return rows;
}

} // namespace shell
