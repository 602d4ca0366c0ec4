#pragma once
// Where the program finds its own data (help pages, default heraldry): beside the installed program in
// share/vorda, or, when run from the build tree, in the source tree's data folder.

#include <QString>

namespace vorda::app {

QString dataDirectory();
// The default heraldry folder, with its trailing "/".
QString defaultHeraldryDirectory();

}  // namespace vorda::app
