/*
 * Creates the real window on a settings path in a temporary folder, brings it to a chosen stage of
 * start-up and drives its controls with Qt events. The stage methods all go through build, which
 * replaces the window held by the fixture. startWithSave writes the settings and calls start, and
 * start completes the tabs that startUnbuilt leaves waiting. The input helpers are static and act
 * on whatever control they are given.
 */
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMimeData>

#include "app/StartUp.h"
#include "core/settings/IniFile.h"
#include "core/settings/SettingsKeys.h"

// The path is formed from folder, which must therefore stay declared before iniPath.
WindowFixture::WindowFixture() : iniPath(folder.filePath(QStringLiteral("navarune.ini"))) {}

// Members go in reverse order of declaration: window is destroyed while the prompts it points to
// and its folder still exist.
WindowFixture::~WindowFixture() = default;

frmMain& WindowFixture::build() {
    // A second build destroys the earlier window, so references and control pointers taken from it
    // must not be used afterwards.
    window = std::make_unique<frmMain>(&prompts, iniPath);
    return *window;
}

frmMain& WindowFixture::beforeLoad(bool ready) {
    frmMain& w = build();
    frmMainProbe::BeginStartUp(w);
    frmMainProbe::FillSelectionBoxes(w);
    if (ready) frmMainProbe::EndStartUp(w);
    return w;
}

frmMain& WindowFixture::start(const QString& savePathArgument) {
    frmMain& w = startUnbuilt(savePathArgument);
    frmMainProbe::FinishBuilding(w);
    return w;
}

frmMain& WindowFixture::startUnbuilt(const QString& savePathArgument) {
    frmMain& w = build();
    StartMainWindow(w, savePathArgument);
    w.show();
    return w;
}

frmMain& WindowFixture::startWithSave(const QString& save, const QString& mode) {
    // Stored before start(), which reads them. A null mode leaves the stored mode alone; an empty
    // one that is not null is written.
    if (!SetIniData(iniPath, SettingsKeys::AppSetting, SettingsKeys::SaveFile, save) ||
        (!mode.isNull() &&
         !SetIniData(iniPath, SettingsKeys::AppSetting, SettingsKeys::Mode, mode)))
        qFatal("cannot write the settings file %s", qPrintable(iniPath));
    return start();
}

QString WindowFixture::putSave(const QByteArray& image, const QString& name) const {
    const QString file = path(name);
    return WriteFileBytes(file, image) ? file : QString();
}

void WindowFixture::open(const QString& file) {
    // The answer must be queued before the trigger, since the dialog asks for it while the action
    // runs.
    dialogAnswers.append(file);
    Find<QAction>(QStringLiteral("open"))->trigger();
}

bool WindowFixture::drop(const QList<QUrl>& urls, QWidget* target) {
    if (!target) target = window.get();
    QMimeData mime;
    mime.setUrls(urls);
    mime.setText(urls.isEmpty() ? QString() : urls.first().toString());
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // As in Qt's own handling, a target that refuses the drag gets no drop.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    // Delivers what the drop handler posted before the result is returned.
    QCoreApplication::sendPostedEvents();
    return dropped.isAccepted();
}

void WindowFixture::pick(SelectionBox* box, int position) {
    // A failed QVERIFY leaves only this helper; the calling test function runs on with the failure
    // recorded.
    QVERIFY(box);
    QVERIFY2(position >= 0 && position < box->count(), qPrintable(box->objectName()));
    box->showPopup();
    QAbstractItemView* list = box->view();
    QVERIFY2(list->isVisible(), qPrintable(box->objectName()));
    list->setCurrentIndex(list->model()->index(position, box->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY2(!list->isVisible(), qPrintable(box->objectName()));
}

// The first entry with the code wins; -1 when there is none.
int WindowFixture::positionOfCode(const SelectionBox* box, int code) {
    for (int p = 0; p < box->EntryCount(); ++p)
        if (box->EntryData(p) == code) return p;
    return -1;
}

// The first key replaces the selected text, so empty digits leave the old text standing.
void WindowFixture::type(uctUDText* box, const QString& digits) {
    QLineEdit* edit = box->Text1();
    edit->selectAll();
    QTest::keyClicks(edit, digits);
}

// Deleting first lets an empty text clear the field.
void WindowFixture::type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    enter(edit, text);
}

void WindowFixture::enter(QLineEdit* edit, const QString& text) {
    bool ascii = true;
    // One character outside ASCII sends the whole text as a single commit.
    for (QChar c : text) ascii = ascii && c.unicode() < 0x7F;
    if (ascii) {
        QTest::keyClicks(edit, text);
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

void Pick(SelectionBox* box, const QString& text) {
    const int position = box->findText(text, Qt::MatchExactly);
    QVERIFY2(position >= 0, qPrintable(text));
    WindowFixture::pick(box, position);
}
