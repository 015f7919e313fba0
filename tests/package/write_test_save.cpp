// Writes a synthetic save to the path given, for the package check to dump with the unpacked
// navarune-cli: the builder's valid save with a few values of its own.
#include <QFile>
#include <cstdio>

#include "support/SaveImageBuilder.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: write_test_save PATH\n", stderr);
        return 2;
    }
    const QByteArray image =
        SaveImageBuilder().year(1530).text(95, QStringLiteral("ドン")).i32(153, 123456).image();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.flush()) {
        std::fprintf(stderr, "write_test_save: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
