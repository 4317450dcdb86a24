#define LOG_MODULE "cloud-service"

#include "Service.h"

#include "Logger.h"
#include "UIPathManager.h"
#include "file-op.h"
#include "tree-copy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char* const kComponent = "service_debug";

// The version file of a copy. The package copy writes it last: it marks a complete per-user
// copy, so a copy cut short reads as build 0 and the next run installs again.
const char* const kVersionFile = "INFO";

// Backup names tried per upgrade: "_tmp", then "_tmp1" to "_tmp9".
const int kBackupNames = 10;

// The lock that every launcher of a home takes before it changes the per-user folder, in that
// folder itself: launchers of other sessions or other machines sharing the home take it too.
const char* const kUserFolderLock = "upgrade.lock";

// How often a launcher that waits for the lock tries again.
const int kLockRetryMs = 50;

bool IsUOSDesktop()
{
    // One variable read, not a copy of the whole environment: this runs for every path at start.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP", QStringLiteral("ubuntu:GNOME"));
    LOG_DEBUG(kComponent, "Current Desktop is %s", desktop.toUtf8().constData());
    return desktop == "Deepin";
}

std::string GetAppBackupDir(const std::string& path, int n)
{
    const std::string name = path + "_tmp";
    if (n == 0)
        return name;
    char postfix[8];
    if (snprintf(postfix, sizeof postfix, "%d", n) < 0) {
        LOG_ERROR(kComponent, "snprintf failed (continuing without postfix)");
        postfix[0] = '\0';
    }
    return name + postfix;
}

// Overwrites the fields whose keys the group "Version" of the INI file at path holds.
void ReadVersionFile(const std::string& path, Service::VersionInfo& info)
{
    QSettings settings(QFile::decodeName(path.c_str()), QSettings::IniFormat);
    settings.beginGroup("Version");
    const std::pair<const char*, std::string*> fields[] = {
        {"major_version", &info.major_version},
        {"minor_version", &info.minor_version},
        {"build_version", &info.build_version},
        {"icon_overlay_version", &info.icon_overlay_version},
    };
    for (const auto& [key, field] : fields) {
        if (settings.contains(key))
            *field = settings.value(key, QVariant()).toString().toUtf8().toStdString();
    }
}

// Flushes the folder that holds the copies, so that a rename in it survives a power cut; false
// (logged) when that failed.
bool FlushCopiesFolder(const std::string& app)
{
    if (FSFsync(FSParentPath(app)) >= 0)
        return true;
    LOG_ERROR(kComponent, "failed to flush '%s'", FSParentPath(app).c_str());
    return false;
}

// The version file goes first, and its removal is on disk before anything else goes: a removal
// cut short, even by a power cut, never leaves a folder that looks like a complete copy. A link
// in the copy's place is removed as a link; what it points to is never touched.
int RemoveCopy(const std::string& folder)
{
    _FILE_INFO_tag info;
    if (FSStat(folder, info, false) < 0)
        return -1;
    if (!info.exists)
        return 0;
    if (info.type == FS_TYPE_DIR &&
        (FSRemove(folder + "/" + kVersionFile, false) < 0 || FSFsync(folder) < 0))
        return -1;
    return FSRemove(folder, false);
}

// Backups left by runs that were cut short are this launcher's own. A folder without its
// version file is a half copy, never an installation: it goes. When the application folder is
// missing, the newest complete backup takes its place; once it holds a complete copy, every
// backup goes, so the backup names never run out. A link under any of these names is never a
// copy: it goes as a link.
void TidyBackups(const std::string& app)
{
    if (app.empty())
        return;
    if (IsFileExist(app, false) && !Service::IsCompleteCopy(app)) {
        LOG_NOTE(kComponent, "removing the incomplete copy '%s'", app.c_str());
        if (RemoveCopy(app) < 0)
            LOG_ERROR(kComponent, "failed to remove the incomplete copy '%s'", app.c_str());
    }
    if (!IsFileExist(app, false)) {
        std::string newest;
        int32_t newestTime = 0;
        for (int n = 0; n < kBackupNames; ++n) {
            const std::string backup = GetAppBackupDir(app, n);
            _FILE_INFO_tag info;
            if (Service::IsCompleteCopy(backup) && FSStat(backup + "/" + kVersionFile, info, false) == 0 &&
                (newest.empty() || info.mtime > newestTime)) {
                newest = backup;
                newestTime = info.mtime;
            }
        }
        if (!newest.empty()) {
            LOG_NOTE(kComponent, "restoring the copy left in '%s'", newest.c_str());
            if (FSRename(newest, app, false) != 0)
                LOG_ERROR(kComponent, "failed to restore app from '%s' -> '%s'", newest.c_str(), app.c_str());
            // The restored copy must be in place on disk before any other backup goes.
            FlushCopiesFolder(app);
        }
    }
    const bool installed = Service::IsCompleteCopy(app);
    for (int n = 0; n < kBackupNames; ++n) {
        const std::string backup = GetAppBackupDir(app, n);
        if (!IsFileExist(backup, false) || (!installed && Service::IsCompleteCopy(backup)))
            continue;
        LOG_NOTE(kComponent, "removing the backup left in '%s'", backup.c_str());
        if (RemoveCopy(backup) < 0)
            LOG_ERROR(kComponent, "failed to remove the backup '%s'", backup.c_str());
    }
}

} // namespace

Service::Service() = default;

bool Service::IsCompleteCopy(const std::string& folder)
{
    _FILE_INFO_tag info;
    return FSStat(folder, info, false) == 0 && info.type == FS_TYPE_DIR &&
           FSStat(folder + "/" + kVersionFile, info, false) == 0 && info.exists && info.type == FS_TYPE_FILE;
}

bool Service::LockUserFolder()
{
    const std::string folder = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_path");
    const std::string path = folder + "/" + kUserFolderLock;
    _FILE_INFO_tag info;
    if (FSMKDir(folder, true) == 0 && FSStat(path, info, false) == 0 && info.type == FS_TYPE_LINK) {
        LOG_NOTE(kComponent, "removing the link '%s' in place of the lock file", path.c_str());
        FSRemove(path, false);
    }
    const QString lockPath = QFile::decodeName(path.c_str());
    QString problem;
    InstanceLock::Result result = folderLock.tryLock(lockPath, problem);
    if (result == InstanceLock::Result::HeldByOther) {
        LOG_NOTE(kComponent, "waiting for another launcher, which holds '%s' (at most %d s)", path.c_str(),
                 lockWaitMs / 1000);
        QDeadlineTimer deadline(lockWaitMs);
        while (result == InstanceLock::Result::HeldByOther && !deadline.hasExpired() && StopSignal() == 0) {
            QThread::msleep(kLockRetryMs);
            result = folderLock.tryLock(lockPath, problem);
        }
        if (result == InstanceLock::Result::Taken)
            LOG_NOTE(kComponent, "the other launcher is done, going on");
    }
    switch (result) {
    case InstanceLock::Result::Taken:
        break;
    case InstanceLock::Result::HeldByOther:
        if (StopSignal() != 0)
            return false;
        LOG_WARNING(kComponent,
                    "another launcher held '%s' for %d s: changing nothing, starting the copy that is there",
                    path.c_str(), lockWaitMs / 1000);
        return false;
    case InstanceLock::Result::Failed:
        // A file system without locks (a network home without a lock service) must not keep the
        // user from the client: the run goes on as it would alone.
        LOG_WARNING(kComponent, "cannot lock the per-user folder: %s; going on without the lock",
                    problem.toUtf8().constData());
        break;
    }
    // What runs cut short left is mended first, so that the decision reads the folder as it is.
    TidyBackups(app_path);
    return true;
}

void Service::UnlockUserFolder()
{
    folderLock.unlock();
}

void Service::SetLockWait(int milliseconds)
{
    lockWaitMs = milliseconds;
}

Service::~Service() = default;

void Service::SetTimeout(int value)
{
    timeout = value;
}

int Service::CopyPackage()
{
    const std::string source = UIPathManager::getInstance()->getNativePath("root_resource_path") + "/package/misthaven";
    const std::string target = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_app_path");
    LOG_INFO(kComponent, "copy package:'%s' -> '%s' ", source.c_str(), target.c_str());
    TreeCopy::Options options;
    options.lastName = kVersionFile;
    options.reportProgress = true;
    return TreeCopy(options).Run(source, target);
}

void Service::LoadSourceVersion()
{
    const std::string path = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_resource_path") + "/" + kVersionFile;
    if (!IsFileExist(path, false)) {
        LOG_INFO(kComponent, "source does not exist");
        return;
    }
    ReadVersionFile(path, source_version);
    const VersionInfo& v = source_version;
    LOG_INFO(kComponent, "source_version = (%s, %s, %s, %s)", v.major_version.c_str(),
             v.minor_version.c_str(), v.build_version.c_str(), v.icon_overlay_version.c_str());
}

void Service::LoadTargetVersion()
{
    const std::string path = UIPathManager::getInstance()->getNativePath("root_resource_path") + "/" + kVersionFile;
    ReadVersionFile(path, target_version);
    const VersionInfo& v = target_version;
    LOG_INFO(kComponent, "target_version = (%s, %s, %s, %s)", v.major_version.c_str(),
             v.minor_version.c_str(), v.build_version.c_str(), v.icon_overlay_version.c_str());
}

int Service::PrepareUserEnv()
{
    const std::string app = app_path;
    TidyBackups(app);
    std::string backup;
    int n = 0;
    if (IsFileExist(app, false)) {
        for (;;) {
            backup = GetAppBackupDir(app, n);
            const int renamed = FSRename(app, backup, false);
            if (renamed == 0) {
                FlushCopiesFolder(app); // the backup is on disk before the copy takes its name
                break;
            }
            const int error = errno;
            LOG_ERROR(kComponent, "failed to backup app from '%s' -> '%s': %s (%d)", app.c_str(), backup.c_str(),
                      strerror(error), error);
            // Only a name that is taken makes the next name worth a try; any other cause (a
            // read-only or foreign folder) fails every name alike.
            const bool taken = renamed == -3 && (error == EEXIST || error == ENOTEMPTY || error == ENOTDIR ||
                                                 error == EISDIR);
            if (!taken)
                return -1;
            if (++n == kBackupNames) {
                LOG_ERROR(kComponent, "failed to backup app from '%s' -> '%s' at max retries, exiting",
                          app.c_str(), backup.c_str());
                return -1;
            }
        }
    }

    if (CopyPackage() != 0) {
        if (backup.empty()) {
            LOG_ERROR(kComponent, "Failed to extract package, and no old installation to rollback");
            // A half copy must never be started: without it the next run installs again.
            if (RemoveCopy(app) < 0)
                LOG_ERROR(kComponent, "failed to remove the incomplete copy '%s'", app.c_str());
        } else {
            LOG_ERROR(kComponent, "Failed to extract package, rollback to old installation");
            RemoveCopy(app);
            if (FSRename(backup, app, false) != 0)
                LOG_ERROR(kComponent, "failed to restore app from '%s' -> '%s'", backup.c_str(), app.c_str());
            FlushCopiesFolder(app);
        }
        return -1;
    }

    LOG_INFO(kComponent, "user installation is ready, removing backup app");
    // The new copy's own files are on disk; its name in the per-user folder must be too before
    // the backup goes. Should that flush fail, the backups stay for the next run to remove.
    if (!FlushCopiesFolder(app))
        return 0;
    for (int k = 0; k <= n; ++k)
        RemoveCopy(GetAppBackupDir(app, k));
    return 0;
}

void Service::MigrateService()
{
    const std::string legacy = UIPathManager::getInstance()->getNativePath("user_mist_haven_path");
    const std::string drive = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_path");
    if (!IsFileExist(drive, true) && FSMKDir(drive, true) < 0) {
        LOG_ERROR(kComponent, "Failed to create Vendane Ridod folder");
        return;
    }
    const std::string legacyData = legacy + "/data";
    const std::string driveData = drive + "/data";
    if (IsFileExist(legacyData, true) && FSRename(legacyData, driveData, true) < 0) {
        // Whatever was not moved is still only in the legacy folder: keep it.
        LOG_ERROR(kComponent, "Failed to move data to Vendane Ridod folder");
        return;
    }
    if (IsFileExist(legacy, true) && FSRemove(legacy, false) < 0)
        LOG_ERROR(kComponent, "Failed to remove old .MistHaven folder");
}

int Service::FSCopyPath(const std::string& source, const std::string& target)
{
    return TreeCopy(TreeCopy::Options()).Run(source, target);
}

void Service::RemoveAgedFolders()
{
    TidyBackups(app_path);
    const std::string path = UIPathManager::getInstance()->getNativePath("user_mist_haven_path") + "/app";
    LOG_INFO(kComponent, "removing aged app folder %s", path.c_str());
    FSRemove(path, false);
}

QString Service::GetUserInstallPath()
{
    if (!IsUOSDesktop())
        return QDir::homePath();
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    LOG_DEBUG(kComponent, "user install path is %s", dataHome.toUtf8().constData());
    return dataHome.isEmpty() ? QDir::homePath() : dataHome;
}
