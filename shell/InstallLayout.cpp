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

bool IsBuildFolder(const QString& programFolder) {
    return QFileInfo::exists(AppPathFrom(programFolder) + BuildFolderMark());
}

QString DataFolderFor(const QString& programFolder) {
    const QString installed = Installed(programFolder, QUORVANE_DATA_FROM_PROGRAM);
    if (!IsBuildFolder(programFolder) && QFileInfo(installed).isDir()) {
        return installed + '/';
    }
    return AppPathFrom(programFolder);
}

QString AudioLibraryFolderFor(const QString& programFolder) {
    const QString installed = Installed(programFolder, QUORVANE_AUDIO_FROM_PROGRAM);
    if (!IsBuildFolder(programFolder) &&
        QFileInfo::exists(installed + QStringLiteral("/libquorvane_audio.so"))) {
        return installed;
    }
    return programFolder;
}

} // namespace shell
