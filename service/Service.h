// The upgrade service: decides whether the per-user copy of the client must be replaced by
// the shipped one, replaces it safely and starts the per-user client.
#pragma once

#include <QString>

class Service {
public:
    // The folder that holds the per-user ".VendaneRidod": the home folder, or on the Deepin
    // desktop the XDG data folder when one is set.
    static QString GetUserInstallPath();
};
