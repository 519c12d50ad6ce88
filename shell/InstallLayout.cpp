#include "InstallLayout.h"

#include "Startup.h"

#include <QDir>
#include <QFileInfo>

// QUORVANE_DATA_FROM_PROGRAM and QUORVANE_AUDIO_FROM_PROGRAM, the installed
// folders relative to the installed program's, come from the build's
// configuration (CMakeLists.txt).

namespace shell {

namespace {

// `relative` taken from the program's folder; an empty folder stands for the
// current one, as in AppPathFrom.
QString Installed(const QString& programFolder, const char* relative) {
    return QDir::cleanPath(AppPathFrom(programFolder) + QLatin1String(relative));
}

} // namespace

QString DataFolderFor(const QString& programFolder) {
    const QString beside = AppPathFrom(programFolder);
    for (const char* name : {"QVHelp.html", "base.cur", "QVWAVS", "win01.mp3"}) {
        if (QFileInfo::exists(beside + QLatin1String(name))) {
            return beside;
        }
    }
    const QString installed = Installed(programFolder, QUORVANE_DATA_FROM_PROGRAM);
    return QFileInfo(installed).isDir() ? installed + '/' : beside;
}

QString AudioLibraryFolderFor(const QString& programFolder) {
    const QString name = QStringLiteral("/libquorvane_audio.so");
    const QString installed = Installed(programFolder, QUORVANE_AUDIO_FROM_PROGRAM);
    if (!QFileInfo::exists(programFolder + name) && QFileInfo::exists(installed + name)) {
        return installed;
    }
    return programFolder;
}

} // namespace shell
