#define LOG_MODULE "main"

#include "DeskLocale.h"
#include "FileNameCodec.h"
#include "LanguageSetup.h"
#include "Logger.h"
#include "launcher.h"
#include "QtSingleApplication.h"
#include "Service.h"
#include "UIPathManager.h"
#include "stop-request.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <memory>
#include <cstdio>

int qInitResources_texts();

namespace {

const char* const kComponent = "launcher_debug";

// Whether the log file is open: before, the logger's start-up state writes to stderr, where Qt's
// messages already go.
bool logOpen = false;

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
    const std::string levelFile = registry->getNativePath("root_resource_path") + "/log/launcher.debug";
    const std::string logDirectory = registry->getNativePath("user_vendane_ridod_path") + "/log";
    if (!QDir().mkpath(QFile::decodeName(logDirectory.c_str())))
        return;
    logOpen = Logger::Initialize(Logger::TYPE_FILE, logDirectory + "/launcher.log", levelFile, 50,
                                 Logger::SCOPE_THREAD) == 0;

    LOG_INFO(kComponent, ">>> user_mist_haven_path = %s", registry->getNativePath("user_mist_haven_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_app_path = %s", registry->getNativePath("user_mist_haven_app_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_resource_path = %s", registry->getNativePath("user_mist_haven_resource_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_data_path = %s", registry->getNativePath("user_mist_haven_data_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_working_dir_path = %s", registry->getNativePath("user_mist_haven_working_dir_path").c_str());
    LOG_INFO(kComponent, ">>> user_mist_haven_ridod_ui_path = %s", registry->getNativePath("user_mist_haven_ridod_ui_path").c_str());
    LOG_INFO(kComponent, ">>> root_resource_path = %s", registry->getNativePath("root_resource_path").c_str());
}

// Run by another user (root through sudo keeping HOME, say), the launcher would leave files in
// the home folder that the user's own client can no longer replace. A home of root's with a
// per-user folder of the user's own (kiosk and guest set-ups) is fine. Empty when the run can go
// on, or when the folders cannot be examined.
QString foreignHomeProblem()
{
    const uid_t self = ::geteuid();
    const QString home = QDir::homePath();
    struct stat status;
    if (self == 0 && ::stat(QFile::encodeName(home).constData(), &status) == 0 && status.st_uid != 0)
        return QStringLiteral("the home folder '%1' belongs to uid %2, not to this user (uid 0); "
                              "run the launcher as that user")
            .arg(home)
            .arg(static_cast<qulonglong>(status.st_uid));
    const QString userFolder = Service::GetUserInstallPath() + QStringLiteral("/.VendaneRidod");
    if (::stat(QFile::encodeName(userFolder).constData(), &status) == 0 && status.st_uid != self)
        return QStringLiteral("the per-user folder '%1' belongs to uid %2, not to this user (uid %3); "
                              "run the launcher as that user")
            .arg(userFolder)
            .arg(static_cast<qulonglong>(status.st_uid))
            .arg(static_cast<qulonglong>(self));
    return QString();
}

// The launcher runs on X11; on a Wayland session through the session's X11 server (XWayland).
// Qt aborts when its platform cannot start, so the offscreen platform stands behind X11: it
// always starts, and shows that the display did not answer. Connecting once to try the display
// first would cost more than the rest of a login. Empty when the run can go on; usesX11 says
// whether the platform is the launcher's choice to check once the application exists.
QString choosePlatform(bool& usesX11)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    usesX11 = false;
    if (!platform.isEmpty() && platform != "xcb" && !platform.contains("wayland"))
        return QString(); // a platform chosen on purpose, left to Qt
    if (display.isEmpty())
        return platform.contains("wayland") ? QStringLiteral("no X11 display on this Wayland session (DISPLAY is not set)")
                                            : QStringLiteral("no display (DISPLAY is not set)");
    usesX11 = true;
    return QString();
}

// Qt's own messages. Warnings reach stderr as Qt writes them and, once the log is open, the log;
// while the application is built on the launcher's platform choice, the display's complaints
// are dropped (the launcher says in one line that the display did not answer). A fatal message
// ends the run with one clear line and exit code 1, not an abort that says nothing.
QtMessageHandler qtDefaultHandler = nullptr;
bool quietPlatform = false;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QStringList paths = QCoreApplication::libraryPaths();
        const QString reason =
            message.contains(QLatin1String("platform plugin"))
                ? QStringLiteral("no Qt platform plug-in could be loaded from '%1'").arg(paths.value(0))
                : QStringLiteral("Qt: %1").arg(message.section('\n', 0, 0));
        std::fprintf(stderr, "vendane-ridod-launcher: cannot run: %s; the client was not started\n",
                     reason.toLocal8Bit().constData());
        if (logOpen)
            LOG_ERROR(kComponent, "cannot run: %s", reason.toUtf8().constData());
        std::_Exit(1);
    }
    if (quietPlatform)
        return;
    if (logOpen && (type == QtWarningMsg || type == QtCriticalMsg))
        LOG_WARNING(kComponent, "Qt: %s", message.toUtf8().constData());
    qtDefaultHandler(type, context, message);
}

// Constructs the application on the platform chosen, keeping the environment that the client
// inherits as it was.
class PlatformChoice {
public:
    explicit PlatformChoice(bool usesX11)
        : active(usesX11), saved(qgetenv("QT_QPA_PLATFORM")), wasSet(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    {
        if (!active)
            return;
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
        quietPlatform = true; // only the application's construction runs under it
    }
    ~PlatformChoice()
    {
        if (!active)
            return;
        quietPlatform = false;
        if (wasSet)
            qputenv("QT_QPA_PLATFORM", saved);
        else
            qunsetenv("QT_QPA_PLATFORM");
    }
    PlatformChoice(const PlatformChoice&) = delete;
    PlatformChoice& operator=(const PlatformChoice&) = delete;

private:
    bool active;
    QByteArray saved;
    bool wasSet;
};

// Says why the launcher cannot do its job: on stderr always, and in the log when asked (an
// application object must exist by then).
int refuseToRun(const QString& reason, bool writeLog)
{
    std::fprintf(stderr, "vendane-ridod-launcher: %s; the client was not started\n", reason.toUtf8().constData());
    if (writeLog) {
        initializeRidodPaths();
        initialize_logger();
        LOG_ERROR(kComponent, "cannot run: %s", reason.toUtf8().constData());
    }
    return 1;
}

// The options that Qt's application object takes from the command line itself (a session
// manager restoring the launcher passes -session ID, a user may pass -platform or -style): they
// are left to Qt, never refused, and listed by --help-all.
struct QtOption {
    const char* name;
    const char* value; // nullptr for an option without one
    const char* help;
};

const QtOption kQtOptions[] = {
    {"platform", "name[:options]", "the platform plug-in (the launcher uses xcb)"},
    {"platformpluginpath", "path", "where to look for platform plug-ins"},
    {"platformtheme", "theme", "the platform theme"},
    {"plugin", "plugin", "an additional plug-in to load"},
    {"display", "host:screen", "the X11 display (instead of DISPLAY)"},
    {"session", "id", "the session to restore (passed by session managers)"},
    {"style", "style", "the widget style"},
    {"stylesheet", "file", "a style sheet for the dialog"},
    {"qwindowgeometry", "geometry", "the geometry of the first window"},
    {"geometry", "geometry", "the same, on X11"},
    {"qwindowicon", "icon", "the default window icon"},
    {"icon", "icon", "the same, on X11"},
    {"qwindowtitle", "title", "the title of the first window"},
    {"title", "title", "the same, on X11"},
    {"name", "name", "the X11 instance name"},
    {"visual", "id", "the X11 visual"},
    {"reverse", nullptr, "lays the dialog out from right to left"},
    {"widgetcount", nullptr, "prints how many widgets were left at exit"},
    {"nograb", nullptr, "never grabs the mouse or keyboard (X11)"},
    {"dograb", nullptr, "grabs them even under a debugger (X11)"},
    {"qmljsdebugger", nullptr, "=port: accepted, unused"},
};

// The Qt option that argument names, with or without its value ("-style=Fusion"), or nullptr.
const QtOption* qtOption(const QString& argument, bool& hasValue)
{
    if (!argument.startsWith('-'))
        return nullptr;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    hasValue = name.contains('=');
    name = name.section('=', 0, 0);
    for (const QtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        bool hasValue = false;
        const QtOption* option = i > 0 ? qtOption(arguments[i], hasValue) : nullptr;
        if (!option)
            rest << arguments[i];
        else if (option->value && !hasValue)
            ++i; // its value
    }
    return rest;
}

QString qtOptionsHelp()
{
    QString text = QStringLiteral("\nOptions that Qt takes, accepted and passed on to it:\n");
    for (const QtOption& option : kQtOptions) {
        const QString usage = QStringLiteral("  -%1%2").arg(QLatin1String(option.name),
                                                       option.value ? QStringLiteral(" <%1>").arg(QLatin1String(option.value)) : QString());
        text += usage.leftJustified(36) + QLatin1String(option.help) + '\n';
    }
    return text;
}

// Prints to standard output; the exit code 0, or 1 when the output is full or closed.
int printAnswer(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
                         static_cast<size_t>(bytes.size());
    return written && std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// The command line: the launcher takes no options of its own beyond help and version. Returns the
// exit code when the run ends here (0 after help or version, 1 when they cannot be written, 2
// for anything unknown), else -1.
int answerCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return -1;
    // The parser's help text asks the application for its name; this one goes before the real one.
    QCoreApplication parsing(argc, argv);
    const QStringList arguments = withoutQtOptions(QCoreApplication::arguments());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes sure that this user's copy of the Vendane Ridod Client is present and at least as new\n"
        "as the one installed beside the launcher, replaces it safely when it is not, and starts it.\n"
        "Desktops run it at login; a second launcher exits at once.\n"
        "\n"
        "Files:\n"
        "  ~/.VendaneRidod/VendaneRidod.app      this user's copy of the client\n"
        "  ~/.VendaneRidod/log/launcher.log      the log, rotated past 5 MiB\n"
        "  <install root>/log/launcher.debug     log levels per component (the Debian package\n"
        "                                        links it to /etc/vendane-ridod/launcher.debug)\n"
        "\n"
        "Exit status: 0 done (or another launcher runs), 1 cannot run here (no display,\n"
        "home folder of another user) or no client could be started, 2 unknown command-line\n"
        "option, 128 + N stopped by signal N (a copy in progress is rolled back)."));
    // "-bogus" is one unknown option, as Qt's own options are words after one dash too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "vendane-ridod-launcher: %s\n\n%s", parser.errorText().toLocal8Bit().constData(),
                     parser.helpText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(version))
        return printAnswer(QStringLiteral("vendane-ridod-launcher %1\n").arg(QLatin1String(VR_VERSION)));
    if (parser.isSet(QStringLiteral("help-all")))
        return printAnswer(parser.helpText() + qtOptionsHelp());
    if (parser.isSet(help))
        return printAnswer(parser.helpText());
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vendane-ridod-launcher: unexpected argument '%s'\n\n%s",
                     parser.positionalArguments().first().toLocal8Bit().constData(),
                     parser.helpText().toLocal8Bit().constData());
        return 2;
    }
    return -1;
}

void onStopSignal(int signal)
{
    RequestStop(signal);
}

// A logout's SIGTERM or SIGHUP, or an interrupt, asks the run to stop: it winds down at the next
// step (a copy in progress is rolled back) and says so, instead of dying with a half copy. A
// write past the session's file-size limit is a failed write (EFBIG), not the end of the run.
void installSignalHandlers()
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

// The string table and the application font; returns the user's language, whose catalogue the
// launcher reads only when it shows the dialog (most logins show nothing).
QString initializeLanguage(QtSingleApplication& /*app*/)
{
    const QString language = DeskLocale::getInstance()->getDefaultLanguage();
    SetUpLanguage(language);
    return language;
}

} // namespace

int main(int argc, char** argv)
{
    installSignalHandlers();
    KeepFileNameBytes();
    qtDefaultHandler = qInstallMessageHandler(onQtMessage);
    const int answered = answerCommandLine(argc, argv);
    if (answered >= 0)
        return answered;
    initialize_resources(argv[0]);
    // Exit code 1: the launcher cannot do its job here and changed nothing.
    const QString foreignHome = foreignHomeProblem();
    if (!foreignHome.isEmpty())
        return refuseToRun(foreignHome, false);
    bool usesX11 = false;
    const QString noDisplay = choosePlatform(usesX11);
    if (!noDisplay.isEmpty()) {
        QCoreApplication core(argc, argv);
        return refuseToRun(noDisplay, true);
    }

    auto choice = std::make_unique<PlatformChoice>(usesX11);
    QtSingleApplication app(argc, argv, true);
    choice.reset();
    if (usesX11 && QGuiApplication::platformName() != QLatin1String("xcb"))
        return refuseToRun(QStringLiteral("cannot connect to the X11 display '%1'")
                               .arg(QString::fromLocal8Bit(qgetenv("DISPLAY"))),
                           true);
    initializeRidodPaths();
    initialize_logger();

    const bool running = app.isRunning();
    for (const QString& problem : app.lockProblems())
        LOG_ERROR(kComponent, "instance lock: %s", problem.toUtf8().constData());
    if (running) {
        LOG_DEBUG(kComponent, "app has already launched, return");
        return 0;
    }

    const QString language = initializeLanguage(app);
    // Only the launcher decides when the run ends, never a window that goes away.
    app.setQuitOnLastWindowClosed(false);

    Launcher launcher(language);
    launcher.Run();
    launcher.Start();
    const int result = app.exec();
    if (result == 1) // the session would otherwise not learn that nothing will run
        std::fprintf(stderr, "vendane-ridod-launcher: no client was started; see %s/log/launcher.log\n",
                     UIPathManager::getInstance()->getNativePath("user_vendane_ridod_path").c_str());
    return result;
}
