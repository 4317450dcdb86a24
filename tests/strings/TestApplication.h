// The one application object that translators and the application font need, with the
// catalogue bundle registered as the program registers it at start.
#pragma once

#include <QApplication>
#include <QString>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline QApplication* testApplication()
{
    static int argc = 1;
    static char name[] = "strings_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    Q_INIT_RESOURCE(texts);
    return app;
}
