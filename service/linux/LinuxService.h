// The Linux upgrade service: stops the client through its pid file, installs and starts it.
#pragma once

#include "Service.h"

class LinuxService : public Service {
public:
    // Reads the per-user application folder from the path registry.
    LinuxService();
    ~LinuxService() override;

    void StopService() override;
    int HandlePackageUpgrade() override;
    int PostUpgrade() override;
    void PreUpgrade() override;
    bool IsNeedUpgrade() override;

    void LoadSourceVerInfo();
    void LoadTargetVerInfo();
    // Returns whether the per-user client program exists.
    bool PerUserBinPathExist();
    // Runs the per-user start script and waits for it; returns 0.
    int LaunchPerUserBin();
    bool ClientStarted() const override { return clientStarted; }

private:
    bool clientStarted = false;
};
