// Where the program finds the files it brings along: beside itself in the
// build folder, or where an install put them, relative to the program's own
// folder (share/quorvane/ for the data and lib/quorvane/ for the audio
// library, as the build was configured), so that a staged or moved install
// finds them too.
#pragma once

#include <QString>

namespace shell {

// The file by which the build marks the folder it builds the program in;
// an install never copies it.
inline QString BuildFolderMark() {
    return QStringLiteral("quorvane-build-folder");
}

// The folder of the cursor, help document, sounds and fanfare, with one
// trailing '/': the installed data folder relative to `programFolder` when
// that exists and `programFolder` is no build folder, else `programFolder`
// itself. So an install never takes the files that an older install left
// beside the program, and a build folder never takes an install's.
QString DataFolderFor(const QString& programFolder);

// The folder that holds the audio library, without a trailing '/': the
// installed library folder relative to `programFolder` when the library lies
// there and `programFolder` is no build folder, else `programFolder`, where
// loading it fails and says so if it is missing.
QString AudioLibraryFolderFor(const QString& programFolder);

} // namespace shell
