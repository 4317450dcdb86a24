// The floor for the launcher's start-to-exit time: a Qt widgets application that connects to the
// display and quits as soon as its event loop runs.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
