// Copies one tree with the upgrade service's recursive copy: copy-path [--progress] SOURCE TARGET.
// With --progress, as an upgrade copies the package: counted first, the bar moved as it goes.
// copy-path --upgrade ROOT HOME runs the whole upgrade of HOME's per-user copy from ROOT's
// package folder as the launcher does: the per-user folder's lock, the tidy-up, the backup, the
// copy with INFO last, the flushes of the per-user folder and the removal of the backup.
// Exit code 0 when the copy succeeded.
#include "LinuxService.h"
#include "UIPathManager.h"
#include "tree-copy.h"

#include <QString>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--progress") == 0) {
        TreeCopy::Options options;
        options.reportProgress = true;
        return TreeCopy(options).Run(argv[2], argv[3]) == 0 ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--upgrade") == 0) {
        const QString userFolder = QString::fromLocal8Bit(argv[3]) + "/.VendaneRidod";
        UIPathManager::getInstance()->setPath("root_resource_path", QString::fromLocal8Bit(argv[2]));
        UIPathManager::getInstance()->setPath("user_vendane_ridod_path", userFolder);
        UIPathManager::getInstance()->setPath("user_vendane_ridod_app_path", userFolder + "/VendaneRidod.app");
        LinuxService service;
        return service.LockUserFolder() && service.PrepareUserEnv() == 0 ? 0 : 1;
    }
    if (argc != 3)
        return 64;
    LinuxService service;
    return service.FSCopyPath(argv[1], argv[2]) == 0 ? 0 : 1;
}
