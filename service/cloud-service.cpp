#define LOG_MODULE "cloud-service"

#include "Service.h"

#include "Logger.h"

#include <QDir>
#include <QProcessEnvironment>

namespace {

const char* const kComponent = "service_debug";

bool IsUOSDesktop()
{
    const QString desktop =
        QProcessEnvironment::systemEnvironment().value("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    LOG_DEBUG(kComponent, "Current Desktop is %s", desktop.toUtf8().constData());
    return desktop == "Deepin";
}

} // namespace

QString Service::GetUserInstallPath()
{
    if (!IsUOSDesktop())
        return QDir::homePath();
    const QString dataHome = QProcessEnvironment::systemEnvironment().value("XDG_DATA_HOME", "");
    LOG_DEBUG(kComponent, "user install path is %s", dataHome.toUtf8().constData());
    return dataHome.isEmpty() ? QDir::homePath() : dataHome;
}
