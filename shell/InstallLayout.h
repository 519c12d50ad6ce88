// Where the program finds the files it brings along: beside itself, as in the
// build folder, or where an install put them, relative to the program's own
// folder (share/quorvane/ for the data and lib/quorvane/ for the audio
// library, as the build was configured), so that a staged or moved install
// finds them too.
#pragma once

#include <QString>

namespace shell {

// The folder of the cursor, help document, sounds and fanfare, with one
// trailing '/': `programFolder` itself when any of them lies there, else the
// installed data folder relative to it when that exists, else
// `programFolder`, where the missing files are then looked for in vain.
QString DataFolderFor(const QString& programFolder);

// The folder that holds the audio library, without a trailing '/':
// `programFolder` itself when the library lies there, else the installed
// library folder relative to it when the library lies there, else
// `programFolder`, where loading it then fails and says so.
QString AudioLibraryFolderFor(const QString& programFolder);

} // namespace shell
