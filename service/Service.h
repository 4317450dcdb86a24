// The upgrade service: decides whether the per-user copy of the client must be replaced by
// the shipped one, replaces it safely and starts the per-user client.
#pragma once

#include "InstanceLock.h"

#include <QString>

#include <string>

class Service {
public:
    // The four version strings of an INFO file, UTF-8; empty when the key was not read.
    struct VersionInfo {
        std::string major_version;
        std::string minor_version;
        std::string build_version;
        std::string icon_overlay_version;
    };

    Service();
    virtual ~Service();

    // Stops the running per-user client.
    virtual void StopService() = 0;
    virtual void SetTimeout(int timeout);
    // Returns 0 when the per-user installation is ready.
    virtual int HandlePackageUpgrade() = 0;
    // Starts the per-user client; returns 0.
    virtual int PostUpgrade() = 0;
    // Whether PostUpgrade started a client (it had a complete copy with a start script).
    virtual bool ClientStarted() const { return true; }
    // Loads both versions and logs them.
    virtual void PreUpgrade() = 0;
    // Returns whether the per-user copy must be (re)installed.
    virtual bool IsNeedUpgrade() = 0;
    // Returns 0 when the package archive was unpacked into the per-user application folder.
    virtual int ExtractPackage();
    // Returns 0 when the shipped package folder was copied into the per-user application folder.
    virtual int CopyPackage();
    virtual void LoadSourceVersion();
    virtual void LoadTargetVersion();
    // Returns 0 with the new copy installed and no backup left; -1 with the newest complete copy
    // back, or with no copy at all when there was none (never a half copy).
    virtual int PrepareUserEnv();
    // Moves the legacy data folder into the per-user folder, then removes the legacy folder.
    virtual void MigrateService();

    // Takes the lock of the per-user folder, which every launcher of this home takes whatever its
    // session or machine, waiting while another holds it (about a minute at most, logged), and
    // then mends what runs cut short left. Returns false when the wait ran out: nothing may be
    // changed then. Where the lock cannot be had at all, the run goes on without it (logged).
    virtual bool LockUserFolder();
    void UnlockUserFolder();
    // How long LockUserFolder waits for another launcher.
    void SetLockWait(int milliseconds);

    // Returns whether folder is a complete copy: a real folder (not a link) with its version
    // file, which the package copy writes last.
    static bool IsCompleteCopy(const std::string& folder);

    // Returns 0 when the file or tree at source was copied to target, else -1.
    int FSCopyPath(const std::string& source, const std::string& target);
    // Removes the legacy application folder and the backups of runs that were cut short.
    void RemoveAgedFolders();

    // The folder that holds the per-user ".VendaneRidod": the home folder, or on the Deepin
    // desktop the XDG data folder when one is set.
    static QString GetUserInstallPath();

protected:
    int timeout;
    std::string app_path;          // the per-user application folder
    VersionInfo target_version;    // the shipped copy
    VersionInfo source_version;    // the per-user copy

private:
    InstanceLock folderLock; // the per-user folder's lock, held from LockUserFolder on
    int lockWaitMs = 60000;
};
