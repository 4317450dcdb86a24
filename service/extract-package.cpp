#define LOG_MODULE "cloud-service"

#include "Service.h"

#include "Logger.h"

// Unpacking the package archive arrives with the extractor; until then this build installs
// only by copying the package folder.
int Service::ExtractPackage()
{
    LOG_ERROR("service_debug", "package extraction is not available in this build");
    return -1;
}
