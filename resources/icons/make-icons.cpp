// Paints the icon of the desktop entry with the game's own artwork (the
// window icon's picture) and writes it as PNG files in the layout of an icon
// theme: <folder>/<size>x<size>/apps/<name>.png for each size given. Run by
// the build (see CMakeLists.txt) on Qt's offscreen platform.
//
// Usage: quorvane_make_icons FOLDER NAME SIZE...
#include "board/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: quorvane_make_icons FOLDER NAME SIZE...\n");
        return 2;
    }
    for (const QString& text : args.mid(3)) {
        bool ok = false;
        const int side = text.toInt(&ok);
        const QPixmap picture = ui::Artwork::Picture(QStringLiteral("appIcon"), {side, side}, 1.0);
        if (!ok || picture.isNull()) {
            std::fprintf(stderr, "quorvane_make_icons: no icon of size %s\n", qUtf8Printable(text));
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side);
        const QString file = folder + '/' + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "quorvane_make_icons: cannot write %s\n", qUtf8Printable(file));
            return 1;
        }
    }
    return 0;
}
