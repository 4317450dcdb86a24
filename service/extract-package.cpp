// Unpacks the shipped package archive into the per-user application folder, both found through the
// path registry, and returns the extractor's result as its own.
#define LOG_MODULE "cloud-service"

#include "Service.h"

#include "Extractor.h"
#include "Logger.h"
#include "UIPathManager.h"
#include "file-op.h"

// Installs the per-user application folder from the shipped package archive.
int Service::ExtractPackage()
{
    const UIPathManager* paths = UIPathManager::getInstance();
    const std::string archive = paths->getNativePath("root_resource_path") + "/package/misthaven.kpg";
    const std::string target = paths->getNativePath("user_vendane_ridod_app_path");

    // When the target folder cannot be made, -1 is returned and the archive is never opened.
    if (FSMKDir(target, true) < 0) {
        LOG_ERROR("service_debug", "failed to create folder: '%s'", target.c_str());
        return -1;
    }
    LOG_INFO("service_debug", "extract package: '%s' -> '%s'", archive.c_str(), target.c_str());

    Extractor extractor;
    extractor.SetSource(archive);
    extractor.SetTarget(target);
    return extractor.Extract();
}
