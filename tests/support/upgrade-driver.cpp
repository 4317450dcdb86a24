// Runs the service once as the launcher's worker does (decision, upgrade, clean-up, client start)
// for a home folder and a resource root given on the command line:
//   upgrade-driver HOME ROOT [LOCK_WAIT_MS]
// LOCK_WAIT_MS bounds the wait for another run's lock on the per-user folder.
// Logs to HOME/driver.log with the levels of ROOT/log/launcher.debug.
// Exit code: 0 upgraded, 1 the upgrade failed, 2 no upgrade needed, 3 the lock's wait ran out,
// 64 bad usage.
#include "LinuxService.h"
#include "Logger.h"
#include "ServicePaths.h"

#include <QString>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 64;
    const QString home = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    registerServicePaths(home, root);
    Logger::Initialize(Logger::TYPE_FILE, (home + "/driver.log").toStdString(),
                       (root + "/log/launcher.debug").toStdString(), 50, Logger::SCOPE_THREAD);

    LinuxService service;
    if (argc == 4)
        service.SetLockWait(atoi(argv[3]));
    if (!service.LockUserFolder()) {
        service.PostUpgrade();
        return 3;
    }
    service.PreUpgrade();
    int result = 2;
    if (service.IsNeedUpgrade())
        result = service.HandlePackageUpgrade() == 0 ? 0 : 1;
    service.RemoveAgedFolders();
    service.PostUpgrade();
    return result;
}
