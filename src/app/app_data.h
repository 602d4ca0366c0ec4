#pragma once
// The data folder of core/data_directory.h as the program's Qt code names it: where the help pages and the
// default heraldry lie.

#include <QString>

namespace vorda::app {

QString dataDirectory();
// The default heraldry folder, with its trailing "/".
QString defaultHeraldryDirectory();

}  // namespace vorda::app
