/*
 * Fills the UIPathManager singleton with nine user and resource paths, eight derived from base and
 * one given as root.
 */
#include "ServicePaths.h"

#include "UIPathManager.h"

#include <QDir>

void registerServicePaths(const QString& base, const QString& root)
{
    const struct {
        const char* key;
        QString value;
    } entries[] = {
        {"user_vendane_ridod_path", base + "/.VendaneRidod"},
        {"user_vendane_ridod_app_path", base + "/.VendaneRidod/VendaneRidod.app"},
        {"user_vendane_ridod_resource_path", base + "/.VendaneRidod/VendaneRidod.app"},
        {"user_vendane_ridod_data_path", base + "/.VendaneRidod/data"},
        {"user_vendane_ridod_working_dir_path", base + "/.VendaneRidod/VendaneRidod.app/bin"},
        {"user_vendane_ridod_ui_path", base + "/.VendaneRidod/VendaneRidod.app/bin/mist-drive-ui"},
        {"user_mist_haven_path", base + "/.MistHaven"},
        {"user_mist_haven_resource_path", base + "/.MistHaven/MistHaven.app"},
        {"root_resource_path", root},
    };
    for (const auto& entry : entries)
        UIPathManager::getInstance()->setPath(entry.key, QDir::cleanPath(entry.value));
}
