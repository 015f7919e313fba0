#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Until the editor window exists, an empty main window.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Navarune"));
    window.show();
    return app.exec();
}
