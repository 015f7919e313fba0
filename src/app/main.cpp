#include <QApplication>
#include <QPushButton>

#include "ui/FillSelectionBoxes.h"
#include "ui/TabControl.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    frmMain window;
    FillSelectionBoxes(window);
    // Until a save file is loaded the window is shown as without a file: nothing to edit and
    // nothing to write or read again.
    window.stbForm->setEnabled(false);
    window.cmdUpdate->setEnabled(false);
    window.cmdRead->setEnabled(false);
    window.WindowReady = true;
    window.show();
    return app.exec();
}
