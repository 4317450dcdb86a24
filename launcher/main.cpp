#define LOG_MODULE "main"

#include "DeskLocale.h"
#include "LanguageSetup.h"
#include "Logger.h"
#include "launcher.h"
#include "QtSingleApplication.h"
#include "Service.h"
#include "UIPathManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <clocale>
#include <cstdio>

int qInitResources_texts();

namespace {

const char* const kComponent = "launcher_debug";

// The program file as the kernel knows it. A name found on PATH or a symbolic link to the
// program would otherwise point the plug-in path somewhere else than the resource root.
QString realProgramPath(const char* programPath)
{
    const QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return resolved.isEmpty() ? QString::fromLocal8Bit(programPath) : resolved;
}

void initialize_resources(const char* programPath)
{
    std::setlocale(LC_ALL, "");
    qInitResources_texts();

    const QString libraryPath =
        QDir::cleanPath(realProgramPath(programPath) + QStringLiteral("/../../lib/plugins"));
    QCoreApplication::setLibraryPaths(QStringList{libraryPath});
    std::printf("lib path = '%s'\n", libraryPath.toUtf8().constData());
    std::fflush(stdout);
}

void initializeRidodPaths()
{
    UIPathManager* registry = UIPathManager::getInstance();
    auto store = [registry](const char* key, const QString& value) {
        registry->setPath(QString::fromLatin1(key), QDir::cleanPath(value));
    };
    store("user_vendane_ridod_path", Service::GetUserInstallPath() + "/.VendaneRidod");
    store("user_vendane_ridod_app_path", Service::GetUserInstallPath() + "/.VendaneRidod/VendaneRidod.app");
    store("user_vendane_ridod_resource_path", Service::GetUserInstallPath() + "/.VendaneRidod/VendaneRidod.app");
    store("user_vendane_ridod_data_path", Service::GetUserInstallPath() + "/.VendaneRidod/data");
    store("user_vendane_ridod_working_dir_path", Service::GetUserInstallPath() + "/.VendaneRidod/VendaneRidod.app/bin");
    store("user_vendane_ridod_ui_path", Service::GetUserInstallPath() + "/.VendaneRidod/VendaneRidod.app/bin/mist-drive-ui");
    store("user_mist_haven_path", Service::GetUserInstallPath() + "/.MistHaven");
    store("user_mist_haven_resource_path", Service::GetUserInstallPath() + "/.MistHaven/MistHaven.app");
    store("root_resource_path", QCoreApplication::applicationDirPath() + "/..");
}

void initialize_logger()
{
    const UIPathManager* registry = UIPathManager::getInstance();
    const std::string levelFile = registry->getUtf8Path("root_resource_path") + "/log/launcher.debug";
    const std::string logDirectory = registry->getUtf8Path("user_vendane_ridod_path") + "/log";
    if (!QDir().mkpath(QString::fromStdString(logDirectory)))
        return;
    Logger::Initialize(Logger::TYPE_FILE, logDirectory + "/launcher.log", levelFile, 50,
                       Logger::SCOPE_THREAD);

    LOG_INFO(kComponent, ">>> user_mist_haven_path = %s", registry->getUtf8Path("user_mist_haven_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_app_path = %s", registry->getUtf8Path("user_mist_haven_app_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_resource_path = %s", registry->getUtf8Path("user_mist_haven_resource_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_data_path = %s", registry->getUtf8Path("user_mist_haven_data_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_working_dir_path = %s", registry->getUtf8Path("user_mist_haven_working_dir_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_ridod_ui_path = %s", registry->getUtf8Path("user_mist_haven_ridod_ui_path").c_str());
    LOG_INFO(kComponent, ">>> root_resource_path = %s", registry->getUtf8Path("root_resource_path").c_str());
}

// The user's catalogue, the string table and the application font.
void initializeLanguage(QtSingleApplication& /*app*/)
{
    SetUpLanguage(DeskLocale::getInstance()->getDefaultLanguage());
}

} // namespace

int main(int argc, char** argv)
{
    initialize_resources(argv[0]);
    QtSingleApplication app(argc, argv, true);
    initializeRidodPaths();
    initialize_logger();

    if (app.isRunning()) {
        LOG_DEBUG(kComponent, "app has already launched, return");
        return 0;
    }

    initializeLanguage(app);
    // Only the launcher decides when the run ends, never a window that goes away.
    app.setQuitOnLastWindowClosed(false);

    Launcher* launcher = new Launcher;
    launcher->Run();
    launcher->Start();
    const int result = app.exec();
    delete launcher;
    return result;
}
