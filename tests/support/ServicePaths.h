// The path registry as the launcher's start-up fills it, for a given base folder (the user's
// home) and resource root: lets tests and test drivers run the upgrade service directly.
#pragma once

#include <QString>

void registerServicePaths(const QString& base, const QString& root);
