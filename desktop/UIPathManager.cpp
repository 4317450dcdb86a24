/*
 * Keeps one process-wide map from key to path, made on first use.
 */
#include "UIPathManager.h"

UIPathManager* UIPathManager::getInstance()
{
    static UIPathManager instance;
    return &instance;
}

void UIPathManager::setPath(const QString& key, const QString& value)
{
    // Setting a key again replaces its earlier value.
    paths.insert(key, value);
}

QString UIPathManager::getPath(const QString& key) const
{
    return paths.value(key);
}
