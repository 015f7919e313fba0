// The yardstick of bench_coldstart: a bare Qt Widgets window holding one label, of the size
// given on the command line (the editor's window size), shown as the editor shows its window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Navarune"));
    window.setFixedSize(arguments.value(1, QStringLiteral("554")).toInt(),
                        arguments.value(2, QStringLiteral("574")).toInt());
    QLabel label(QStringLiteral("Navarune"), &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
