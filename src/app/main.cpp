#include <QApplication>

#include "app/StartUp.h"
#include "ui/frmMain.h"

// The editor: one main window, started with its stored settings and save file; closing it
// stores them again and ends the program.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    frmMain window;
    StartMainWindow(window);
    window.show();
    return app.exec();
}
