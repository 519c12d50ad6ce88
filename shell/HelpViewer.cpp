#include "HelpViewer.h"

#include "DialogSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

QPointer<HelpViewer> HelpViewer::open_;

namespace {

// The document's colours come from here, so that they suit the page they
// stand on: navy headings and pale blue table heads on a light page, light
// headings and dark blue heads on a dark one.
QString HelpColours(const QPalette& palette) {
    const QColor page = palette.color(QPalette::Base);
    const QColor heading = MoreDistinct(page, NavyInk, NavyInkOnDark);
    const QColor subheading = MoreDistinct(page, QColor(0x1a, 0x4f, 0x85), LinkInkOnDark);
    const QColor tableHead = MoreDistinct(palette.color(QPalette::Text), QColor(0xdf, 0xe9, 0xf5),
                                          QColor(0x2c, 0x3e, 0x55));
    return QStringLiteral("h1, h2 { color: %1; } h3 { color: %2; } th { background-color: %3; }")
        .arg(heading.name(), subheading.name(), tableHead.name());
}

} // namespace

HelpViewer::HelpViewer(const QString& fileName) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDocumentMargin(14);
    browser_->document()->setDefaultStyleSheet(HelpColours(palette()));
    browser_->setSource(QUrl::fromLocalFile(fileName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 40, area.top() + 60);
    }
}

bool HelpViewer::ShowContents(const QString& appPath, QWidget* parent) {
    const QString fileName = appPath + HelpFileName();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        const int number = QFileInfo::exists(fileName) ? FileAccessError : FileNotFoundError;
        QMessageBox::information(parent, QStringLiteral("File Error"),
                                 FileErrorText(number, file.errorString()));
        return false;
    }
    file.close();
    if (open_ == nullptr) {
        open_ = new HelpViewer(fileName);
    } else {
        // Back to the contents page, as a fresh open would show.
        open_->browser_->setSource(QUrl::fromLocalFile(fileName));
        open_->browser_->clearHistory();
    }
    open_->show();
    open_->raise();
    open_->activateWindow();
    return true;
}

void HelpViewer::Quit() {
    if (open_ != nullptr) {
        open_->close();
    }
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Escape closes the help, as it closes every dialog of the game; the
    // page passes on the keys it does not use.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::changeEvent(QEvent* event) {
    // The viewer hears of a new palette before the page inside it does, so
    // the colours are chosen from its own.
    if (event->type() == QEvent::PaletteChange) {
        const QString colours = HelpColours(palette());
        if (browser_->document()->defaultStyleSheet() != colours) {
            // The page is read again in its new colours, where it was.
            const int shown = browser_->verticalScrollBar()->value();
            browser_->document()->setDefaultStyleSheet(colours);
            browser_->reload();
            browser_->verticalScrollBar()->setValue(shown);
        }
    }
    QWidget::changeEvent(event);
}

HelpViewer* HelpViewer::Current() {
    return open_;
}

} // namespace shell
