// --recursive: the files a command takes when it is also given folders.
#pragma once

#include <QStringList>

namespace tw::cli {

// The arguments with every folder replaced by the files below it whose extension is a setup file's (a
// chassis code of any mod and a formula digit), in name order; other arguments stay as given.
QStringList setupFilesBelow(const QStringList& arguments);

} // namespace tw::cli
