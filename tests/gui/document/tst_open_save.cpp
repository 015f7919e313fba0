// The open save's flows on a window made of plain values: what each flow asks of the window, in
// which order, what it tells through its signals, and what reaches the file.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/savedata/SaveFile.h"
#include "gui/controls/FileDialogSettings.h"
#include "gui/document/OpenSave.h"
#include "gui/document/SaveMessages.h"
#include "gui/document/SaveWindow.h"
#include "gui/rules/EditingState.h"
#include "support/RecordingPrompts.h"
#include "support/RichSave.h"
#include "support/SaveImageBuilder.h"

namespace {

// A window that shows a save as one SaveData and SaveOptions and writes down every call.
class FakeWindow final : public SaveWindow {
public:
    // The tests reach into these public members directly: they set up state before a flow and read
    // it back afterwards, with no event or signal between them and the open save.
    EditingState editing;
    FileDialogSettings dialog;
    RecordingPrompts prompts;
    // Stands for the controls of the window. Assigning a field here is how a test makes an edit,
    // and nothing is told about it.
    SaveData values;
    SaveOptions options;
    bool enabled = false;
    // Names of the logged calls in the order they came. The tests compare the whole list, so an
    // extra, missing or swapped call fails. The accessors and the const gatherers add nothing to
    // it, so reading the window leaves no trace.
    QStringList calls;
    // ParamSafe's limit for the money, as the edit mode would set it.
    qint32 moneyLimit = 999999999;

    EditingState& Editing() override { return editing; }
    Prompts& WindowPrompts() override { return prompts; }
    FileDialogSettings& OpenDialog() override { return dialog; }
    void StartLoad() override { calls << QStringLiteral("start"); }
    // Takes over the options only. The values stay as they were, so a load that stops after this
    // step leaves the former values standing.
    void ShowEditionAndSponsor(const SaveOptions& shown) override {
        calls << QStringLiteral("edition");
        options = shown;
    }
    void ShowValues(const SaveData& data, const SaveOptions& shown) override {
        calls << QStringLiteral("values");
        values = data;
        options = shown;
    }
    void EnableForFile(bool withFile) override {
        calls << (withFile ? QStringLiteral("enable") : QStringLiteral("disable"));
        enabled = withFile;
    }
    bool EnabledForFile() const override { return enabled; }
    void FocusFirstControl() override { calls << QStringLiteral("focus"); }
    // Clamps the shown value itself, so the window changes: with a limit of 1000, a typed 5000
    // becomes 1000 here and is then gathered as 1000.
    void ParamSafe() override {
        calls << QStringLiteral("paramsafe");
        values.Money = std::min(values.Money, moneyLimit);
    }
    // Fills in only the money and the first name; every other field of data keeps what the caller
    // passed in. A test that edits another field has to add it here, or the edit never reaches the
    // open save.
    void GatherValues(SaveData& data, SaveOptions& gathered) const override {
        data.Money = values.Money;
        data.FirstName = values.FirstName;
        gathered = options;
    }
    // Gives the money as it would be after ParamSafe without touching the window: with a limit of
    // 1000, data gets 1000 while the window goes on showing 5000. The clamp has to follow
    // GatherValues, which sets the unclamped money.
    void GatherPendingValues(SaveData& data, SaveOptions& gathered) const override {
        GatherValues(data, gathered);
        data.Money = std::min(values.Money, moneyLimit);
    }
};

// The order of the members matters: save takes a reference to window, and each spy connects to
// save, so each has to be built after what it uses. Destruction runs the other way, with the
// folder removed last.
struct Fixture {
    QTemporaryDir folder;
    FakeWindow window;
    OpenSave save{window};
    QSignalSpy loadStarted{&save, &OpenSave::LoadStarted};
    QSignalSpy loaded{&save, &OpenSave::Loaded};
    QSignalSpy written{&save, &OpenSave::Written};
    QSignalSpy discarded{&save, &OpenSave::Discarded};
    QSignalSpy pathChanged{&save, &OpenSave::PathChanged};
    QSignalSpy modifiedChanged{&save, &OpenSave::ModifiedChanged};

    // Stops the whole run on failure, because QVERIFY returns without a value and so can't be used
    // in a function that returns a path.
    QString put(const QByteArray& image, const QString& name = QStringLiteral("SAVEDATA.CDS")) {
        const QString path = folder.filePath(name);
        if (!WriteFileBytes(path, image)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // A started window (WindowReady) with path loaded.
    void load(const QString& path) {
        // Clears the call log and the messages, so a test sees only what follows. The spies are
        // left alone: loadStarted already counts this load, and a test that counts later loads has
        // to clear it first.
        window.editing.WindowReady = true;
        save.SetPath(path);
        save.Load();
        window.calls.clear();
        window.prompts.messages.clear();
    }
    qint32 moneyOnDisk(const QString& path) const { return ReadSaveData(path).data.Money; }
};

// The first 1000 bytes of the rich save, which a load reports as TooShort.
QByteArray Invalid() { return RichSaveImage().left(1000); }

// The rich save with other money, as the game would store it (little-endian at 153).
QByteArray WithMoney(qint32 money) {
    QByteArray image = RichSaveImage();
    // Writes four bytes, at 153 to 156, whatever the byte order of the host: 111 becomes 6F 00 00
    // 00. The rest of the image stays that of the rich save.
    qToLittleEndian(money, image.data() + 153);
    return image;
}

}  // namespace

class OpenSaveTest : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheFileInOrder();
    void invalidLoadLeavesNoFile();
    void invalidAfterValidNeverWritesTheFirst();
    void writeStoresTheGatheredValues();
    void changedOnDiskAsksFirst_data();
    void changedOnDiskAsksFirst();
    void askFirstAnswers_data();
    void askFirstAnswers();
    void openChosenFocusesOnlyAfterALoad();
};

void OpenSaveTest::loadShowsTheFileInOrder() {
    Fixture f;
    const QString path = f.put(RichSaveImage());
    // Done by hand instead of through Fixture::load, which would clear the very calls this test
    // compares.
    f.window.editing.WindowReady = true;
    f.save.SetPath(path);
    // The dialog follows as soon as the path is set, before anything is loaded.
    QCOMPARE(f.window.dialog.fileName, path);
    f.save.Load();
    QCOMPARE(f.window.calls, (QStringList{"start", "edition", "enable", "values"}));
    QCOMPARE(f.window.editing.LoadingFlag, 0);
    QCOMPARE(f.window.values.Money, 765432);
    QCOMPARE(f.save.Path(), path);
    QCOMPARE(f.save.Document().Path(), path);
    QCOMPARE(f.save.RecentFiles(), QStringList{path});
    QVERIFY(f.save.HasFile());
    QVERIFY(!f.save.HasUnwrittenEdits());
    QCOMPARE(f.loadStarted.count(), 1);
    QCOMPARE(f.loaded.count(), 1);
    QCOMPARE(f.discarded.count(), 0);
    QCOMPARE(f.pathChanged.count(), 1);
    QCOMPARE(f.modifiedChanged.count(), 0);
    QCOMPARE(f.window.prompts.messages, QStringList());
}

void OpenSaveTest::invalidLoadLeavesNoFile() {
    Fixture f;
    const QString path = f.put(Invalid());
    f.window.editing.WindowReady = true;
    f.save.SetPath(path);
    f.save.Load();
    // No reset and no values for a save that is not valid; the edition is shown before the test.
    QCOMPARE(f.window.calls, (QStringList{"edition", "disable"}));
    // The flag stays raised after a failed load, where a successful one brings it back to 0.
    QCOMPARE(f.window.editing.LoadingFlag, 1);
    QCOMPARE(f.window.prompts.messages,
             QStringList{InvalidSaveMessage(path, SaveStatus::TooShort, false)});
    // The path and the loaded file are separate: the path still names the rejected file while
    // HasFile is false.
    QCOMPARE(f.save.Path(), path);
    QVERIFY(!f.save.HasFile());
    QCOMPARE(f.save.RecentFiles(), QStringList());
    QCOMPARE(f.loaded.count(), 0);
    QCOMPARE(f.discarded.count(), 1);
}

// A valid load of A, then an invalid one of B: the window names B, and a write must not go to
// A, whose document the failed load replaced.
void OpenSaveTest::invalidAfterValidNeverWritesTheFirst() {
    Fixture f;
    const QByteArray imageA = RichSaveImage();
    const QString a = f.put(imageA, QStringLiteral("a.CDS"));
    const QString b = f.put(Invalid(), QStringLiteral("b.CDS"));
    f.load(a);
    f.window.values.Money = 5;
    // Has to be set before OpenChosen, which asks its question during the call.
    f.window.prompts.answerAlways(Prompts::Answer::Discard);
    f.save.OpenChosen(b);  // the edits: asked first, discarded
    QCOMPARE(f.window.prompts.asked.size(), 1);
    QCOMPARE(f.save.Path(), b);
    QVERIFY(!f.save.HasFile());
    QVERIFY(!f.save.HasUnwrittenEdits());
    // Drops what the failed load reported, so that the list below holds only the answer to Write.
    f.window.prompts.messages.clear();
    QVERIFY(!f.save.Write());
    QCOMPARE(f.window.prompts.messages, QStringList{SaveMessages::ChooseFile});
    QCOMPARE(ReadFileBytes(a), imageA);
    QCOMPARE(ReadFileBytes(b), Invalid());
    QCOMPARE(f.written.count(), 0);
}

void OpenSaveTest::writeStoresTheGatheredValues() {
    Fixture f;
    const QString path = f.put(RichSaveImage());
    f.load(path);
    f.window.moneyLimit = 1000;
    f.window.values.Money = 5000;
    // This query has to come before the count below: the assignment to values emits nothing, so it
    // is the query that finds the edit and emits ModifiedChanged.
    QVERIFY(f.save.HasUnwrittenEdits());
    QCOMPARE(f.modifiedChanged.count(), 1);
    // takeFirst also empties the spy, so the count of 1 after the write belongs to the change back
    // to false alone.
    QCOMPARE(f.modifiedChanged.takeFirst().value(0).toBool(), true);
    f.loadStarted.clear();
    QVERIFY(f.save.Write());
    // ParamSafe before the gathering, then the load that shows what the file now holds.
    QCOMPARE(f.window.calls, (QStringList{"paramsafe", "start", "edition", "enable", "values"}));
    // The 5000 on the window reached the file as 1000, cut by the limit.
    QCOMPARE(f.moneyOnDisk(path), 1000);
    QCOMPARE(f.written.count(), 1);
    QCOMPARE(f.loadStarted.count(), 1);
    QCOMPARE(f.window.prompts.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(f.modifiedChanged.count(), 1);
    QCOMPARE(f.modifiedChanged.takeFirst().value(0).toBool(), false);
    QVERIFY(!f.save.HasUnwrittenEdits());
}

void OpenSaveTest::changedOnDiskAsksFirst_data() {
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<qint32>("onDisk");
    QTest::addColumn<qint32>("shown");
    QTest::addColumn<int>("loads");
    // Nothing moves: the file keeps the game's 111 and the window keeps the edit of 5.
    QTest::newRow("キャンセル") << Prompts::Answer::Cancel << false << 111 << 5 << 0;
    // The edit is dropped for the file's value, so both sides end at 111 after one load.
    QTest::newRow("いいえ: read again") << Prompts::Answer::No << false << 111 << 111 << 1;
    // One load here too, since a write that succeeds reads the file back.
    QTest::newRow("はい: overwrite") << Prompts::Answer::Yes << true << 5 << 5 << 1;
}

void OpenSaveTest::changedOnDiskAsksFirst() {
    QFETCH(Prompts::Answer, answer);
    QFETCH(bool, written);
    QFETCH(qint32, onDisk);
    QFETCH(qint32, shown);
    QFETCH(int, loads);
    Fixture f;
    const QString path = f.put(RichSaveImage());
    f.load(path);
    // The game saves into the file meanwhile.
    QVERIFY(WriteFileBytes(path, WithMoney(111)));
    f.window.values.Money = 5;
    f.window.prompts.answerAlways(answer);
    f.loadStarted.clear();
    QCOMPARE(f.save.Write(), written);
    // The only question asked: answering No drops the edit without a second question about
    // unwritten edits.
    QCOMPARE(f.window.prompts.questions, QStringList{SaveMessages::ChangedOnDiskQuestion});
    QCOMPARE(f.window.prompts.asked.value(0).defaultAnswer, Prompts::Answer::Cancel);
    QCOMPARE(f.moneyOnDisk(path), onDisk);
    QCOMPARE(f.window.values.Money, shown);
    QCOMPARE(f.loadStarted.count(), loads);
    QCOMPARE(f.written.count(), written ? 1 : 0);
    QCOMPARE(f.window.prompts.messages,
             written ? QStringList{SaveMessages::WriteDone} : QStringList());
}

void OpenSaveTest::askFirstAnswers_data() {
    QTest::addColumn<LosingEdits>("offer");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("written");
    QTest::newRow("書込") << LosingEdits::WriteOffered << Prompts::Answer::Save << true << true;
    // Discard only gives leave to go on. Neither the file nor the window is changed by the answer.
    QTest::newRow("破棄") << LosingEdits::WriteOffered << Prompts::Answer::Discard << true << false;
    QTest::newRow("キャンセル") << LosingEdits::WriteOffered << Prompts::Answer::Cancel << false
                                << false;
    QTest::newRow("再読込: 破棄") << LosingEdits::DiscardOnly << Prompts::Answer::Discard << true
                                  << false;
    QTest::newRow("再読込: キャンセル")
        << LosingEdits::DiscardOnly << Prompts::Answer::Cancel << false << false;
}

void OpenSaveTest::askFirstAnswers() {
    QFETCH(LosingEdits, offer);
    QFETCH(Prompts::Answer, answer);
    QFETCH(bool, goOn);
    QFETCH(bool, written);
    Fixture f;
    const QString path = f.put(RichSaveImage());
    f.load(path);
    // Without edits nothing is asked.
    QVERIFY(f.save.MayLoseUnwrittenEdits(offer));
    QCOMPARE(f.window.prompts.asked.size(), 0);

    f.window.values.Money = 5;
    f.window.prompts.answerAlways(answer);
    QCOMPARE(f.save.MayLoseUnwrittenEdits(offer), goOn);
    QCOMPARE(f.window.prompts.asked.size(), 1);
    const Prompts::Question& asked = f.window.prompts.asked.first();
    QCOMPARE(asked.text, offer == LosingEdits::WriteOffered
                             ? SaveMessages::UnwrittenEditsQuestion
                             : SaveMessages::UnwrittenEditsReloadQuestion);
    QCOMPARE(asked.defaultAnswer, Prompts::Answer::Cancel);
    // Only the Save answer puts the 5 into the file; otherwise it still holds the rich save's
    // 765432.
    QCOMPARE(f.moneyOnDisk(path), written ? 5 : 765432);
    QCOMPARE(f.written.count(), written ? 1 : 0);
    // Only a write ends with the edits gone; the others leave them on the window.
    QCOMPARE(f.save.HasUnwrittenEdits(), !written);
}

void OpenSaveTest::openChosenFocusesOnlyAfterALoad() {
    Fixture f;
    const QString good = f.put(RichSaveImage(), QStringLiteral("good.CDS"));
    const QString bad = f.put(Invalid(), QStringLiteral("bad.CDS"));
    f.window.editing.WindowReady = true;
    f.save.OpenChosen(good);
    // Focus comes last, once the values are shown.
    QCOMPARE(f.window.calls.last(), QStringLiteral("focus"));
    QCOMPARE(f.window.dialog.fileName, good);
    // Without this, the focus call of the good file would still be in the log and fail the check
    // below.
    f.window.calls.clear();
    f.save.OpenChosen(bad);
    QVERIFY(!f.window.calls.contains(QStringLiteral("focus")));
    QCOMPARE(f.window.dialog.fileName, bad);
}

// Runs without a GUI application, so no display is needed; the fake window has no widgets.
QTEST_GUILESS_MAIN(OpenSaveTest)
#include "tst_open_save.moc"
