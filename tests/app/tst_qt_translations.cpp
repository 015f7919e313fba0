#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/QtTranslations.h"
#include "support/WindowFixture.h"

using namespace Qt::StringLiterals;

// Qt's own texts in the window's language: the standard buttons of message boxes, the open-file
// dialog and the text boxes' context menus read Japanese once Qt's Japanese catalogue is
// installed, and the program runs in Qt's English without it. The slots run in this order: the
// English one before any catalogue is installed.
class QtTranslations : public QObject {
    Q_OBJECT

private slots:
    void withoutTheCatalogueQtSpeaksEnglish();
    void anAllInOneCatalogueServesWhereTheBaseOneIsMissing();
    void messageBoxButtonsReadJapanese_data();
    void messageBoxButtonsReadJapanese();
    void theWindowsFileDialogReadsJapanese();
    void textBoxContextMenuReadsJapanese();

private:
    // Installs the catalogue from Qt's folder once; skips the test where it is not installed.
    bool InstallOnce();
    bool installed_ = false;
};

namespace {

QString CancelText() {
    QMessageBox box(QMessageBox::NoIcon, u"Navarune"_s, u"?"_s, QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// The texts of the buttons of the first file dialog that opens while run() runs; the dialog is
// then cancelled.
QStringList FileDialogButtons(const std::function<void()>& run, QString* title) {
    QStringList texts;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&texts, title, poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        *title = dialog->windowTitle();
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            texts << button->text();
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        dialog->reject();
    });
    poll->start(10);
    run();
    delete poll;
    return texts;
}

}  // namespace

bool QtTranslations::InstallOnce() {
    if (!installed_) installed_ = InstallQtTranslations(*qApp, QtTranslationsFolder());
    return installed_;
}

void QtTranslations::withoutTheCatalogueQtSpeaksEnglish() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!InstallQtTranslations(*qApp, empty.path()));
    QCOMPARE(CancelText(), u"Cancel"_s);
    // A window built then runs as ever.
    WindowFixture h;
    h.start();
    QVERIFY(h.window->isVisible());
}

// Older Qt folders have one qt_ja for every module instead of qtbase_ja.
void QtTranslations::anAllInOneCatalogueServesWhereTheBaseOneIsMissing() {
    const QString base = QtTranslationsFolder() + u"/qtbase_ja.qm"_s;
    if (!QFile::exists(base))
        QSKIP("Qt's Japanese catalogue (qt6-translations-l10n) is not installed");
    QTemporaryDir older;
    QVERIFY(older.isValid());
    QVERIFY(QFile::copy(base, older.filePath(u"qt_ja.qm"_s)));
    QVERIFY(InstallQtTranslations(*qApp, older.path()));
    QCOMPARE(CancelText(), u"キャンセル"_s);
}

void QtTranslations::messageBoxButtonsReadJapanese_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << u"キャンセル"_s;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << u"はい(&Y)"_s;
    QTest::newRow("No") << int(QMessageBox::No) << u"いいえ(&N)"_s;
    QTest::newRow("Open") << int(QMessageBox::Open) << u"開く"_s;
    QTest::newRow("Save") << int(QMessageBox::Save) << u"保存"_s;
    QTest::newRow("Close") << int(QMessageBox::Close) << u"閉じる"_s;
}

void QtTranslations::messageBoxButtonsReadJapanese() {
    QFETCH(int, button);
    QFETCH(QString, text);
    if (!InstallOnce()) QSKIP("Qt's Japanese catalogue (qt6-translations-l10n) is not installed");
    const auto standard = QMessageBox::StandardButton(button);
    QMessageBox box(QMessageBox::NoIcon, u"Navarune"_s, u"?"_s, standard);
    QCOMPARE(box.button(standard)->text(), text);
}

// The window's own open-file dialog, as 開く shows it: Qt's buttons and labels in Japanese, the
// window's title as it was.
void QtTranslations::theWindowsFileDialogReadsJapanese() {
    if (!InstallOnce()) QSKIP("Qt's Japanese catalogue (qt6-translations-l10n) is not installed");
    WindowFixture h;
    frmMain window(nullptr, h.iniPath);  // the real message boxes and dialog
    QString title;
    const QStringList texts = FileDialogButtons(
        [&window] { window.findChild<QAction*>(QStringLiteral("open"))->trigger(); }, &title);
    QCOMPARE(title, u"セーブファイル選択"_s);
    QVERIFY2(texts.contains(u"開く(&O)"_s), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"キャンセル"_s), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"ファイル名(&N):"_s), qPrintable(texts.join(u'|')));
    QVERIFY(!texts.contains(u"Cancel"_s));
}

void QtTranslations::textBoxContextMenuReadsJapanese() {
    if (!InstallOnce()) QSKIP("Qt's Japanese catalogue (qt6-translations-l10n) is not installed");
    WindowFixture h;
    h.start();
    const std::unique_ptr<QMenu> menu(h.text("txtFirst_Name")->createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) captions << action->text().section(u'\t', 0, 0);
    }
    QVERIFY2(captions.contains(u"コピー(&C)"_s), qPrintable(captions.join(u'|')));
    QVERIFY2(captions.contains(u"貼り付け(&P)"_s), qPrintable(captions.join(u'|')));
    QVERIFY2(captions.contains(u"すべてを選択"_s), qPrintable(captions.join(u'|')));
}

QTEST_MAIN(QtTranslations)
#include "tst_qt_translations.moc"
