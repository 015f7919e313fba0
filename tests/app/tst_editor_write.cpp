#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/savedata/SaveBackup.h"
#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/PosixFiles.h"
#include "support/RichSave.h"
#include "support/WindowEdits.h"
#include "support/WindowFixture.h"

// Writing the window back: edits made through the controls reach exactly their bytes, the
// edit mode's limits hold, and a write that cannot be done leaves the file alone and says why.
class EditorWrite : public QObject {
    Q_OBJECT

private slots:
    void editsThroughControlsWrittenByteForByte();
    void writeWithoutEditsChangesNothingMore();
    void secondWriteChangesNoByte_data();
    void secondWriteChangesNoByte();
    void reloadShowsWhatTheFirstLoadShowed_data();
    void reloadShowsWhatTheFirstLoadShowed();
    void maxWeightAboveNormalLimit_data();
    void maxWeightAboveNormalLimit();
    void cannonTypeRuleValueIsWritten();
    void codesBeyondListsWrittenAsRead();
    void longNameWrittenWhole();
    void namesTakeNineTypedCharacters();
    void shipNameTakesWhatItsFieldHolds_data();
    void shipNameTakesWhatItsFieldHolds();
    void withoutFileAsksForOne();
    void invalidAfterValidWritesNeither();
    void writeKeepsBackupOfFileAsItWas();
    void backupsPrunedOnceTheMessageIsShown();
    void failedWrite_data();
    void failedWrite();
    void changedByGame_data();
    void changedByGame();

private:
    static void StartWith(WindowFixture& h, const QString& save, const QString& mode = "0");
};

namespace {

qint32 I32At(const QByteArray& image, int offset) {
    quint32 bits = 0;
    for (int b = 3; b >= 0; --b) bits = (bits << 8) | quint8(image[offset + b]);
    return qint32(bits);
}

int U8At(const QByteArray& image, int offset) { return quint8(image[offset]); }

int I16At(const QByteArray& image, int offset) {
    return qint16(quint16(quint8(image[offset]) | (quint8(image[offset + 1]) << 8)));
}

constexpr int ShipRecordOffset(int record, int field) {
    return SaveImageBuilder::ShipTable + SaveImageBuilder::ShipRecordSize * record + field;
}

void Write(WindowFixture& h) { WindowFixture::click(h.button("cmdUpdate")); }

// A random save whose listed ships have hulls of the table, chosen by seed.
QByteArray WithHulls(QByteArray image, quint32 seed) {
    QRandomGenerator random(seed);
    for (int slot = 0; slot < 8; ++slot) {
        const int record = quint8(image[18653 + 2 * slot]);
        if (record == 255) continue;
        image[ShipRecordOffset(record, 37)] = char(random.bounded(8));
    }
    return image;
}

}  // namespace

void EditorWrite::StartWith(WindowFixture& h, const QString& save, const QString& mode) {
    h.startWithSave(save, mode);
}

void EditorWrite::editsThroughControlsWrittenByteForByte() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    // The first write settles what the writer always stores (fleet marks and the like).
    Write(h);
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    const QByteArray before = ReadFileBytes(save);

    WindowFixture::type(h.spin("uctMoney(0)"), "123456");
    WindowFixture::type(h.spin("uctParam(2)"), "77");
    WindowFixture::type(h.text("txtFirst_Name"), QStringLiteral("ペドロ"));
    WindowFixture::type(h.text("txtShipName(1)"), QStringLiteral("Victoria"));
    WindowFixture::type(h.spin("uctSailorCnt(1)"), "150");
    SelectionBox* job = h.box("cmbSyoku");
    WindowFixture::pick(job, WindowFixture::positionOfCode(job, 11));
    WindowFixture::pick(h.box("cmbItem(0)"), 0);  // "---： なし"
    SelectionBox* buka = h.box("cmbBuka(3)");
    WindowFixture::pick(buka, WindowFixture::positionOfCode(buka, 99));
    SelectionBox* figurehead = h.box("cmbSensyu(0)");
    WindowFixture::pick(figurehead, WindowFixture::positionOfCode(figurehead, 5));
    SelectionBox* day = h.box("cmbNow(2)");
    WindowFixture::pick(day, day->findText("20"));
    SelectionBox* skill = h.box("cmbSkill2(13)");
    WindowFixture::pick(skill, 3);
    WindowFixture::click(h.check("ckSakaba"));
    WindowFixture::click(h.check("chkSponsor(2)"));
    WindowFixture::click(h.find<QRadioButton>("optVersion(1)"));

    Write(h);
    QCOMPARE(h.messages, (QStringList{SaveMessages::WriteDone, SaveMessages::WriteDone}));
    const QByteArray after = ReadFileBytes(save);

    // What the file must hold: the settled file with exactly these fields changed, stored by
    // the format code.
    DecodedSave expected = DecodeSaveImage(before);
    SaveData& d = expected.data;
    d.Money = 123456;
    d.Ability[2] = 77;
    d.FirstName = QStringLiteral("ペドロ");
    d.Ships[1].Name = QStringLiteral("Victoria");
    d.Ships[1].Sailors = 150;
    d.Job = 11;
    d.Item[0] = ItemNone;
    d.Subordinate[3] = 99;
    d.Ships[0].Figurehead = 5;
    d.NowDay = 20;
    d.Language[13] = 3;
    d.VersionMark = VersionMarkPatchBudget;
    expected.options.TavernFix = !expected.options.TavernFix;
    expected.options.SponsorTreatment = SponsorTreatment::MaxIntimacy;
    expected.options.Edition = Edition::PatchBudget;
    QByteArray expectedImage = before;
    QVERIFY(EncodeSaveImage(expectedImage, d, expected.options).ok());
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == expectedImage);

    // The same, at the file's own offsets.
    QCOMPARE(I32At(after, 153), 123456);
    QCOMPARE(U8At(after, 47), 77);
    QCOMPARE(after.mid(95, 7), ShiftJis(QStringLiteral("ペドロ")) + '\0');
    QCOMPARE(U8At(after, 143), 11);
    QCOMPARE(I16At(after, 175), -1);         // no item: 0xFFFF
    QCOMPARE(I16At(after, 171), 99 + 4096);  // a subordinate is stored as code + 4096
    QCOMPARE(U8At(after, 26), 20);
    QCOMPARE(U8At(after, 69 + 13), 3);
    QCOMPARE(U8At(after, 17), 0x39);
    QCOMPARE(U8At(after, ShipRecordOffset(0, 83)), 5);
    // The window shows the file as read back.
    QCOMPARE(h.spin("uctMoney(0)")->value(), 123456.0);
    QCOMPARE(h.text("txtShipName(1)")->text(), QStringLiteral("Victoria"));
    QVERIFY(h.check("chkSponsor(2)")->isChecked());
}

void EditorWrite::writeWithoutEditsChangesNothingMore() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    Write(h);
    const QByteArray first = ReadFileBytes(save);
    Write(h);
    QVERIFY(ReadFileBytes(save) == first);
    QCOMPARE(h.messages, (QStringList{SaveMessages::WriteDone, SaveMessages::WriteDone}));
}

void EditorWrite::secondWriteChangesNoByte_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("mode");
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("Normal seed %u", seed) << seed << QStringLiteral("0");
        QTest::addRow("Chicken seed %u", seed) << seed + 300 << QStringLiteral("1");
    }
}

// Load, 書込, 書込 with no edit: the second write stores exactly the bytes of the first, since a
// load's values depend only on the file and the edit mode, not on the load before. The random
// saves get hulls of the table (a hull byte outside it shows as none, and the first write drops
// that ship), so that every ship's values go through the window's limits and rules.
void EditorWrite::secondWriteChangesNoByte() {
    QFETCH(quint32, seed);
    QFETCH(QString, mode);
    WindowFixture h;
    const QString save = h.putSave(WithHulls(SaveImageBuilder::Random(seed), seed));
    StartWith(h, save, mode);
    Write(h);
    const QByteArray first = ReadFileBytes(save);
    const QStringList shownAfterFirst = ShownValues(*h.window);
    Write(h);
    const QByteArray second = ReadFileBytes(save);
    QCOMPARE(h.messages, (QStringList{SaveMessages::WriteDone, SaveMessages::WriteDone}));
    QCOMPARE(ShownValues(*h.window), shownAfterFirst);
    QCOMPARE(second.size(), first.size());
    QStringList changed;
    for (int i = 0; i < first.size(); ++i) {
        if (first[i] != second[i])
            changed << QStringLiteral("byte %1 from %2 to %3")
                           .arg(i)
                           .arg(quint8(first[i]))
                           .arg(quint8(second[i]));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
}

void EditorWrite::reloadShowsWhatTheFirstLoadShowed_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("mode");
    for (quint32 seed = 21; seed <= 26; ++seed) {
        QTest::addRow("Normal seed %u", seed) << seed << QStringLiteral("0");
        QTest::addRow("Chicken seed %u", seed) << seed + 300 << QStringLiteral("1");
    }
}

// Another file loaded in between leaves nothing behind: reading the first file again (再読込)
// shows what its first load showed.
void EditorWrite::reloadShowsWhatTheFirstLoadShowed() {
    QFETCH(quint32, seed);
    QFETCH(QString, mode);
    WindowFixture h;
    const QString save = h.putSave(SaveImageBuilder::Random(seed));
    const QString other = h.putSave(SaveImageBuilder::Random(seed + 1000), "OTHER.CDS");
    StartWith(h, save, mode);
    const QStringList firstLoad = ShownValues(*h.window);
    h.open(other);
    QVERIFY(ShownValues(*h.window) != firstLoad);
    h.open(save);
    QCOMPARE(ShownValues(*h.window), firstLoad);
}

void EditorWrite::maxWeightAboveNormalLimit_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shownAndWritten");
    QTest::newRow("Normal clamps to the hull's limit") << "0" << 2750;
    QTest::newRow("Chicken keeps it") << "1" << 3000;
}

void EditorWrite::maxWeightAboveNormalLimit() {
    QFETCH(QString, mode);
    QFETCH(int, shownAndWritten);
    WindowFixture h;
    // Slot 0: record 0, hull 2, whose Normal limit of the maximum weight is 2750.
    const QString save = h.putSave(SaveImageBuilder().i32(ShipRecordOffset(0, 57), 3000).image());
    StartWith(h, save, mode);
    QCOMPARE(h.spin("uctMaxG(0)")->value(), double(shownAndWritten));
    Write(h);
    QCOMPARE(I32At(ReadFileBytes(save), ShipRecordOffset(0, 57)), shownAndWritten);
    QCOMPARE(h.spin("uctMaxG(0)")->value(), double(shownAndWritten));
}

void EditorWrite::cannonTypeRuleValueIsWritten() {
    WindowFixture h;
    const QString save = h.putSave(SaveImageBuilder()
                                       .u8(ShipRecordOffset(0, 81), 1)  // cannon type 1
                                       .u8(ShipRecordOffset(0, 73), 3)  // 3 cannons
                                       .u8(ShipRecordOffset(0, 77), 8)  // of at most 8
                                       .image());
    StartWith(h, save);
    QCOMPARE(h.spin("uctHCnt(0)")->value(), 8.0);
    Write(h);
    QCOMPARE(U8At(ReadFileBytes(save), ShipRecordOffset(0, 73)), 8);
}

void EditorWrite::codesBeyondListsWrittenAsRead() {
    WindowFixture h;
    const QString save =
        h.putSave(SaveImageBuilder().i16(167, 300 + 4096).i16(179, 5000).i16(181, 7).image());
    StartWith(h, save);
    QCOMPARE(h.box("cmbBuka(1)")->SelectedText(), QStringLiteral("300： ？"));
    Write(h);
    const QByteArray after = ReadFileBytes(save);
    QCOMPARE(I16At(after, 167), 300 + 4096);
    QCOMPARE(I16At(after, 179), 5000);
    QCOMPARE(I16At(after, 181), 7);
    QCOMPARE(h.box("cmbItem(2)")->SelectedText(), QStringLiteral("5000： ？"));

    // Choosing a listed entry replaces the code; the extra row goes with the reload.
    SelectionBox* item = h.box("cmbItem(2)");
    WindowFixture::pick(item, WindowFixture::positionOfCode(item, 12));
    Write(h);
    QCOMPARE(I16At(ReadFileBytes(save), 179), 12);
    QCOMPARE(WindowFixture::positionOfCode(item, 5000), -1);
}

void EditorWrite::longNameWrittenWhole() {
    WindowFixture h;
    const QString eighteen = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    const QString save = h.putSave(SaveImageBuilder().text(95, eighteen).image());
    StartWith(h, save);
    QCOMPARE(h.text("txtFirst_Name")->text(), eighteen);
    Write(h);
    QCOMPARE(ReadFileBytes(save).mid(95, 19), ShiftJis(eighteen) + '\0');
    QCOMPARE(h.text("txtFirst_Name")->text(), eighteen);
}

void EditorWrite::namesTakeNineTypedCharacters() {
    WindowFixture h;
    const QString eighteen = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    StartWith(h, h.putSave(SaveImageBuilder().text(95, eighteen).image()));
    QLineEdit* first = h.text("txtFirst_Name");
    QLineEdit* family = h.text("txtFamily_Name");

    WindowFixture::type(family, QStringLiteral("アイウエオカキクケコサシ"));
    QCOMPARE(family->text(), QStringLiteral("アイウエオカキクケ"));

    // A longer stored name takes no more letters, but can be shortened and changed in place.
    first->end(false);
    QTest::keyClicks(first, "S");
    QCOMPARE(first->text(), eighteen);
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), eighteen.left(17));
    QTest::keyClicks(first, "Z");
    QCOMPARE(first->text(), eighteen.left(17));
    first->setSelection(0, 1);
    QTest::keyClicks(first, "X");
    QCOMPARE(first->text(), QStringLiteral("X") + eighteen.mid(1, 16));
}

void EditorWrite::shipNameTakesWhatItsFieldHolds_data() {
    QTest::addColumn<QString>("entered");  // ASCII typed key by key, else an input method's text
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    const QString eighteen = QStringLiteral("アイウエオカキクケコサシスセソタチツ");
    QTest::newRow("20 full-width by the input method")
        << eighteen + QStringLiteral("テト") << false << eighteen;
    QTest::newRow("40 letters typed") << QString(40, u'x') << false << QString(36, u'x');
    QTest::newRow("a letter and 18 full-width pasted")
        << QStringLiteral("A") + eighteen << true << QStringLiteral("A") + eighteen.chopped(1);
    QTest::newRow("18 full-width, whole") << eighteen << false << eighteen;
}

// The ship-name box takes no character past the 36 bytes of the ship record's name field, so
// what 書込 reports as written is the name the box shows.
void EditorWrite::shipNameTakesWhatItsFieldHolds() {
    QFETCH(QString, entered);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    QLineEdit* name = h.text("txtShipName(0)");
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    if (pasted) {
        QApplication::clipboard()->setText(entered);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    } else {
        WindowFixture::enter(name, entered);
    }
    QCOMPARE(name->text(), shown);

    Write(h);

    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    const QByteArray stored = ShiftJis(shown);
    const QByteArray onDisk = ReadFileBytes(save);
    const int record = ShipRecordOffset(DecodeSaveImage(onDisk).data.Ships[0].RecordIndex, 0);
    QCOMPARE(onDisk.mid(record, stored.size()), stored);
    QCOMPARE(DecodeSaveImage(onDisk).data.Ships[0].Name, shown);
    QCOMPARE(name->text(), shown);
}

void EditorWrite::withoutFileAsksForOne() {
    WindowFixture h;
    frmMain& w = h.start();
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    Save(w).Write();
    QCOMPARE(h.messages, QStringList{SaveMessages::ChooseFile});
    QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files), QStringList());
}

// A valid load of one file, then 開く of an invalid other: the window names the other, and 書込
// (reached where its button cannot be) writes neither, the first least of all.
void EditorWrite::invalidAfterValidWritesNeither() {
    WindowFixture h;
    const QByteArray image = RichSaveImage();
    const QString first = h.putSave(image, "first.CDS");
    const QByteArray invalid = image.left(1000);
    const QString other = h.putSave(invalid, "other.CDS");
    frmMain& w = h.start(first);
    h.open(other);
    QCOMPARE(SavePath(w), other);
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    h.messages.clear();
    Save(w).Write();
    QCOMPARE(h.messages, QStringList{SaveMessages::ChooseFile});
    QVERIFY(ReadFileBytes(first) == image);
    QVERIFY(ReadFileBytes(other) == invalid);
    QVERIFY(ListBackups(first).isEmpty());
}

void EditorWrite::writeKeepsBackupOfFileAsItWas() {
    WindowFixture h;
    const QByteArray image = RichSaveImage();
    const QString save = h.putSave(image);
    StartWith(h, save);
    WindowFixture::type(h.spin("uctMoney(0)"), "5");
    Write(h);
    const QStringList backups = ListBackups(save);
    QCOMPARE(backups.size(), 1);
    QVERIFY(ReadFileBytes(backups.first()) == image);
    QCOMPARE(I32At(ReadFileBytes(save), 153), 5);
}

// Twenty backups from before: the write's own backup is the twenty-first while its message is
// shown, and the oldest is gone once the player has had it, before anything else can write; the
// next write again finds twenty.
void EditorWrite::backupsPrunedOnceTheMessageIsShown() {
    WindowFixture h;
    const QByteArray image = RichSaveImage();
    const QString save = h.putSave(image);
    const QDateTime before(QDate(2020, 1, 1), QTime(12, 0));
    for (int i = 0; i < BackupsKept; ++i)
        QVERIFY(WriteNewBackup(save, "old" + QByteArray::number(i), before.addSecs(i)).ok());
    const QStringList old = ListBackups(save);
    StartWith(h, save);
    QList<QStringList> whileShown;
    h.prompts.whileShown = [&](const QString&) { whileShown.append(ListBackups(save)); };

    WindowFixture::type(h.spin("uctMoney(0)"), "5");
    Write(h);
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QCOMPARE(whileShown.size(), 1);
    QCOMPARE(whileShown[0].size(), BackupsKept + 1);
    QCOMPARE(whileShown[0].mid(0, BackupsKept), old);
    const QStringList afterFirst = ListBackups(save);
    QCOMPARE(afterFirst, whileShown[0].mid(1));
    QVERIFY(ReadFileBytes(afterFirst.last()) == image);

    WindowFixture::type(h.spin("uctMoney(0)"), "6");
    Write(h);
    QCOMPARE(whileShown.size(), 2);
    QCOMPARE(whileShown[1].size(), BackupsKept + 1);
    QCOMPARE(whileShown[1].mid(0, BackupsKept), afterFirst);
    QCOMPARE(ListBackups(save), whileShown[1].mid(1));
    QCOMPARE(I32At(ReadFileBytes(ListBackups(save).last()), 153), 5);
}

enum class Spoil {
    ReadOnly,
    FolderInstead,
    Vanished,
    YearZero,
    TooShort,
    Unencodable,
    TooLong,
    ShipNameUnencodable,
    CommitFails,
    AnotherWriter,
    HardLinked
};
Q_DECLARE_METATYPE(Spoil)

void EditorWrite::failedWrite_data() {
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QString>("message");
    const QString unchanged = QStringLiteral("ファイルは変更していません。");
    QTest::newRow("read-only file")
        << Spoil::ReadOnly
        << QStringLiteral("セーブファイルが読み取り専用のため書き込めません。") + unchanged;
    QTest::newRow("folder in place of the file")
        << Spoil::FolderInstead
        << QStringLiteral("セーブファイルが見つからないため書き込めません。") + unchanged;
    QTest::newRow("file gone") << Spoil::Vanished
                               << QStringLiteral(
                                      "セーブファイルが見つからないため書き込めません。") +
                                      unchanged;
    QTest::newRow("no longer a save: year 0")
        << Spoil::YearZero
        << QStringLiteral("ファイルが書き込めるセーブデータではなくなっています。") + unchanged;
    QTest::newRow("no longer a save: too short")
        << Spoil::TooShort
        << QStringLiteral("ファイルが書き込めるセーブデータではなくなっています。") + unchanged;
    QTest::newRow("name outside the code page")
        << Spoil::Unencodable
        << QStringLiteral("「姓」にセーブファイルに保存できない文字があります。") + unchanged;
    QTest::newRow("name over 18 bytes")
        << Spoil::TooLong
        << QStringLiteral("「名」が長すぎます（全角9文字、半角18文字まで）。") + unchanged;
    QTest::newRow("ship name outside the code page")
        << Spoil::ShipNameUnencodable
        << QStringLiteral("「2隻目の船名」にセーブファイルに保存できない文字があります。") +
               unchanged;
    QTest::newRow("commit fails") << Spoil::CommitFails
                                  << QStringLiteral("セーブファイルに書き込めませんでした。") +
                                         unchanged;
    QTest::newRow("another write under way")
        << Spoil::AnotherWriter
        << QStringLiteral("別の書き込みが実行中のため書き込めません。") + unchanged;
    QTest::newRow("second hard link")
        << Spoil::HardLinked
        << QStringLiteral(
               "セーブファイルに別の名前（ハードリンク）があり、書き込むとその名前が古い内容のまま"
               "残るため書き込めません。") +
               unchanged;
}

void EditorWrite::failedWrite() {
    QFETCH(Spoil, spoil);
    QFETCH(QString, message);
    WindowFixture h;
    const QByteArray image = SaveWith(RichSaveImage(), [](SaveData& d, SaveOptions&) {
        d.FirstName = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    });
    const QString save = h.putSave(image);
    StartWith(h, save);
    WindowFixture::type(h.spin("uctMoney(1)"), "111");

    QByteArray onDisk = image;
    std::optional<AtomicFileFault> fault;
    std::optional<FileLock> otherWriter;
    QTemporaryDir elsewhere;
    switch (spoil) {
        case Spoil::ReadOnly:
            QVERIFY(QFile::setPermissions(save, QFile::ReadOwner | QFile::ReadGroup));
            break;
        case Spoil::FolderInstead:
            QVERIFY(QFile::remove(save));
            QVERIFY(QDir().mkdir(save));
            break;
        case Spoil::Vanished:
            QVERIFY(QFile::remove(save));
            break;
        case Spoil::YearZero:
            onDisk[21] = 0;
            onDisk[22] = 0;
            QVERIFY(WriteFileBytes(save, onDisk));
            break;
        case Spoil::TooShort:
            onDisk.chop(1);
            QVERIFY(WriteFileBytes(save, onDisk));
            break;
        case Spoil::Unencodable:
            WindowFixture::type(h.text("txtFamily_Name"), QStringLiteral("김"));
            break;
        case Spoil::TooLong: {
            QLineEdit* first = h.text("txtFirst_Name");
            first->setSelection(0, 1);
            WindowFixture::enter(first, QStringLiteral("Ａ"));  // two bytes for one
            QCOMPARE(first->text().size(), 18);
            break;
        }
        case Spoil::ShipNameUnencodable:
            WindowFixture::type(h.text("txtShipName(1)"), QStringLiteral("산타"));
            break;
        case Spoil::CommitFails:
            // The rename of the new save fails (its backup is made as usual).
            fault.emplace([save](AtomicFile::Step step, const QString& path) {
                return step == AtomicFile::Step::Commit && path == save
                           ? QStringLiteral("Input/output error")
                           : QString();
            });
            break;
        case Spoil::AnotherWriter:
            QVERIFY(QDir().mkdir(BackupFolderPath(save)));
            otherWriter.emplace(WriteLockPath(save));
            QCOMPARE(otherWriter->lock(0), FileLock::Result::Locked);
            break;
        case Spoil::HardLinked:
            QVERIFY(MakeHardLink(save, elsewhere.filePath("SAVEDATA.CDS")));
            break;
    }
    const QDateTime modified = QFileInfo(save).lastModified();

    Write(h);

    QCOMPARE(h.messages, QStringList{message});
    switch (spoil) {
        case Spoil::FolderInstead:
            QVERIFY(QFileInfo(save).isDir());
            break;
        case Spoil::Vanished:
            QVERIFY(!QFileInfo::exists(save));
            break;
        default:
            QVERIFY(ReadFileBytes(save) == onDisk);
            QCOMPARE(QFileInfo(save).lastModified(), modified);
    }
    QCOMPARE(QDir(h.folder.path())
                 .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                 .size(),
             // the settings file, the save if it is there, the backup folder of the other
             // writer's lock if there is one
             spoil == Spoil::Vanished        ? 1
             : spoil == Spoil::AnotherWriter ? 3
                                             : 2);
    // Nothing was read back: the window keeps the user's values.
    QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
    QVERIFY(h.button("cmdUpdate")->isEnabled());
}

// What the game did to the file after the editor read it, and what happens while the question
// is open.
enum class GameSave { Values, ShipAdded, FlagshipMoved };
enum class WhileAsked { Nothing, MadeInvalid, SavedAgain };
Q_DECLARE_METATYPE(GameSave)
Q_DECLARE_METATYPE(WhileAsked)
Q_DECLARE_METATYPE(Prompts::Answer)

void EditorWrite::changedByGame_data() {
    QTest::addColumn<GameSave>("game");
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<WhileAsked>("whileAsked");
    QTest::addColumn<QString>("message");  // empty: "書込完了!!" and the window's values written
    const QString unchanged = QStringLiteral("ファイルは変更していません。");
    const QString fleet = QStringLiteral(
                              "読み込んだ後にセーブファイルの船団の編成が変わっているため、上書"
                              "きできません（ゲームの船が失われるおそれがあります）。再読込して"
                              "から書き込んで下さい。") +
                          unchanged;
    using A = Prompts::Answer;
    QTest::newRow("No reloads") << GameSave::Values << A::No << WhileAsked::Nothing << QString();
    QTest::newRow("Yes overwrites")
        << GameSave::Values << A::Yes << WhileAsked::Nothing << QString();
    QTest::newRow("Cancel keeps the edits, writes and reads nothing")
        << GameSave::Values << A::Cancel << WhileAsked::Nothing << QString();
    QTest::newRow("Cancel with a ship added")
        << GameSave::ShipAdded << A::Cancel << WhileAsked::Nothing << QString();
    QTest::newRow("Yes refused: the game added a ship")
        << GameSave::ShipAdded << A::Yes << WhileAsked::Nothing << fleet;
    QTest::newRow("Yes refused: another flagship")
        << GameSave::FlagshipMoved << A::Yes << WhileAsked::Nothing << fleet;
    QTest::newRow("No with a ship added reloads")
        << GameSave::ShipAdded << A::No << WhileAsked::Nothing << QString();
    QTest::newRow("Yes refused: no longer a save meanwhile")
        << GameSave::Values << A::Yes << WhileAsked::MadeInvalid
        << QStringLiteral("ファイルが書き込めるセーブデータではなくなっています。") + unchanged;
    // The answer is about the file as it is then: its newest bytes are the ones kept.
    QTest::newRow("Yes after the game saved again meanwhile")
        << GameSave::Values << A::Yes << WhileAsked::SavedAgain << QString();
}

void EditorWrite::changedByGame() {
    QFETCH(GameSave, game);
    QFETCH(Prompts::Answer, answer);
    QFETCH(WhileAsked, whileAsked);
    QFETCH(QString, message);
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    WindowFixture::type(h.spin("uctMoney(1)"), "111");  // the user's edit

    // The game saves: other money, a byte the window does not show, maybe another fleet.
    QByteArray byGame = SaveWith(ReadFileBytes(save), [game](SaveData& d, SaveOptions&) {
        d.Money = 999;
        d.KeptBytes[0] = quint8(d.KeptBytes[0] ^ 0x5A);
        // Slot 2 is empty; its spare record's hull would list it (the writer lists by hull).
        d.Ships[2].Hull = game == GameSave::ShipAdded ? 1 : HullNone;
    });
    if (game == GameSave::FlagshipMoved) byGame[18649] = 5;  // the galleon's record
    QVERIFY(WriteFileBytes(save, byGame));
    QByteArray onDisk = byGame;
    h.prompts.answer = [&](const Prompts::Question&) {
        if (whileAsked == WhileAsked::MadeInvalid) onDisk[21] = onDisk[22] = 0;
        if (whileAsked == WhileAsked::SavedAgain) onDisk[30000] = char(onDisk[30000] ^ 0x33);
        if (whileAsked != WhileAsked::Nothing) WriteFileBytes(save, onDisk);
        return answer;
    };

    Write(h);

    QCOMPARE(h.questions, QStringList{SaveMessages::ChangedOnDiskQuestion});
    QCOMPARE(h.questions.first(),
             QStringLiteral("セーブファイルが読み込んだ後に変更されています（ゲームが保存した可能"
                            "性があります）。\n画面の値で上書きしますか？\n「いいえ」を選ぶと、"
                            "書き込まずにファイルを読み込み直します（画面で変えた値は失われます）"
                            "。\n「キャンセル」を選ぶと、書き込みも読み込みもせずに戻ります（画"
                            "面の値はそのまま残ります）。"));
    // はい, いいえ and キャンセル, the last the default and Escape's answer.
    const Prompts::Question& asked = h.asked.first();
    QCOMPARE(asked.buttons, Prompts::Question::Buttons::YesNoCancel);
    QCOMPARE(asked.defaultAnswer, Prompts::Answer::Cancel);
    QCOMPARE(asked.escapeAnswer, Prompts::Answer::Cancel);
    const QByteArray after = ReadFileBytes(save);
    if (answer == Prompts::Answer::Cancel) {
        // Nothing written, nothing read: the window keeps the user's edit and its other values.
        QCOMPARE(h.messages, QStringList());
        QVERIFY(after == byGame);
        QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
        QCOMPARE(h.spin("uctMoney(0)")->value(), 765432.0);
        QVERIFY(ListBackups(save).isEmpty());
        QVERIFY(Save(*h.window).HasUnwrittenEdits());
        return;
    }
    if (answer == Prompts::Answer::No) {
        // Nothing written, the file read again: the window shows the game's values.
        QCOMPARE(h.messages, QStringList());
        QVERIFY(after == byGame);
        QCOMPARE(h.spin("uctMoney(0)")->value(), 999.0);
        QCOMPARE(h.spin("uctMoney(1)")->value(), 654321.0);
        QVERIFY(ListBackups(save).isEmpty());
        return;
    }
    if (!message.isEmpty()) {
        QCOMPARE(h.messages, QStringList{message});
        QVERIFY(after == onDisk);
        QVERIFY(ListBackups(save).isEmpty());
        QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);  // the user's values stay
        return;
    }
    // The window's values go over the game's; what the window does not show keeps the game's.
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    const DecodedSave written = DecodeSaveImage(after);
    QCOMPARE(written.data.Savings, 111);
    QCOMPARE(written.data.Money, 765432);
    QCOMPARE(written.data.KeptBytes[0], DecodeSaveImage(byGame).data.KeptBytes[0]);
    QCOMPARE(after[30000], onDisk[30000]);
    QCOMPARE(h.spin("uctMoney(1)")->value(), 111.0);
    const QStringList backups = ListBackups(save);
    QCOMPARE(backups.size(), 1);
    QVERIFY(ReadFileBytes(backups.first()) == onDisk);
}

QTEST_MAIN(EditorWrite)
#include "tst_editor_write.moc"
