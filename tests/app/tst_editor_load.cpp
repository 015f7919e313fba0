/*
 * Drives the editor window through a WindowFixture and compares its controls with save images
 * built in memory. Each test makes its own fixture, so no state passes between tests. The usual
 * path is to build an image, write it with putSave, start or open the window on that path, then
 * check the controls, the recorded messages and dialogs, and LoadingFlag. VerifyShows decodes the
 * same image again and turns it into a list of expected controls, which ShownValue reads back from
 * the window one at a time. Answers to dialogs and questions must be queued before the click or
 * action that raises them.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/codelists/CodeList.h"
#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

// Loading a save file into the window: every field reaches its control, the rules the values
// set off run, and the failure paths leave the window as a player expects.
class EditorLoad : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills a
    // table first, then the test runs once per row. Renaming one of the two breaks the pair.
    void showsEveryField_data();
    void showsEveryField();
    void emptySlotShowsNoneWhateverItsSpareRecordHolds();
    void cannonTypeRuleRunsOnLoad();
    void reloadOfSameFileRunsCannonRuleAgain();
    void invalidFileAfterValidKeepsValuesButNotOptions();
    void tooShortFileIsInvalid();
    void fileThatCannotBeReadIsReported();
    void vanishedFileOnReload_data();
    void vanishedFileOnReload();
    void openWithUnknownNameShowsDialogAgain();
    void cancelledOpenChangesNothing();
    void codesBeyondPersonAndItemListsGetOwnRow();
    void longNameIsShownWhole();

private:
    // Starts the editor with settings naming save and mode.
    static void StartWith(WindowFixture& h, const QString& save, const QString& mode = "0");
};

namespace {

// Chooses how ShownValue reads a control and how VerifyShows compares it. Number is compared as
// double, the other kinds as QVariant values.
enum class Shown { Number, Code, DateText, Text, Checked };

// One row of the expectation table. The type held in value has to suit kind: a number for Number
// and Code, a string for DateText and Text, a bool for Checked.
struct ExpectedControl {
    QString name;
    Shown kind;
    QVariant value;
};

// Builds the object name of one control in an indexed group: Indexed("uctParam", 3) gives
// "uctParam(3)".
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// What the window must show for a decoded save, control by control, written out field by
// field rather than taken from the binding under test.
QList<ExpectedControl> ExpectedControls(const SaveData& d, const SaveOptions& o) {
    QList<ExpectedControl> rows;
    auto add = [&rows](const QString& name, Shown kind, QVariant value) {
        rows.append({name, kind, std::move(value)});
    };
    // One enum value is spread over several buttons, so each button gets its own row. With
    // Edition::InitialLot the rows expect optVersion(0) checked and optVersion(1) unchecked, which
    // also catches two buttons being on together.
    add("optVersion(0)", Shown::Checked, o.Edition == Edition::InitialLot);
    add("optVersion(1)", Shown::Checked, o.Edition == Edition::PatchBudget);
    add("chkSponsor(0)", Shown::Checked, o.SponsorTreatment == SponsorTreatment::NotAcquainted);
    add("chkSponsor(1)", Shown::Checked, o.SponsorTreatment == SponsorTreatment::Acquainted);
    add("chkSponsor(2)", Shown::Checked, o.SponsorTreatment == SponsorTreatment::MaxIntimacy);
    // Dates are expected as plain digits because ShownValue reads the selected text of these
    // boxes, not a code. A year of 1530 must read "1530", with nothing added around it.
    add("cmbNow(0)", Shown::DateText, QString::number(d.NowYear));
    add("cmbNow(1)", Shown::DateText, QString::number(d.NowMonth));
    add("cmbNow(2)", Shown::DateText, QString::number(d.NowDay));
    add("cmbBirth(0)", Shown::DateText, QString::number(d.BirthYear));
    add("cmbBirth(1)", Shown::DateText, QString::number(d.BirthMonth));
    add("cmbBirth(2)", Shown::DateText, QString::number(d.BirthDay));
    for (int i = 0; i < AbilityCount; ++i) add(Indexed("uctParam", i), Shown::Number, d.Ability[i]);
    add("uctStamina", Shown::Number, d.HitPoints);
    add("uctMeisei", Shown::Number, d.Fame);
    add("uctAkumei", Shown::Number, d.Notoriety);
    add("cmbSyoku", Shown::Code, d.Job);
    add("cmbBlood", Shown::Code, d.BloodType);
    add("cmbCountry", Shown::Code, d.Nationality);
    add("uctMoney(0)", Shown::Number, d.Money);
    add("uctMoney(1)", Shown::Number, d.Savings);
    add("uctMoney(2)", Shown::Number, d.Debt);
    for (int i = 0; i < SkillCount; ++i) add(Indexed("cmbSkill1", i), Shown::Code, d.Skill[i]);
    for (int i = 0; i < LanguageCount; ++i)
        add(Indexed("cmbSkill2", i), Shown::Code, d.Language[i]);
    add("cmbWife", Shown::Code, d.Spouse);
    add("txtFirst_Name", Shown::Text, d.FirstName);
    add("txtFamily_Name", Shown::Text, d.FamilyName);
    for (int i = 0; i < SubordinateCount; ++i)
        add(Indexed("cmbBuka", i), Shown::Code, d.Subordinate[i]);
    for (int i = 0; i < ItemCount; ++i) add(Indexed("cmbItem", i), Shown::Code, d.Item[i]);
    // The name and hull are expected for every slot. The numbers, cannon type, figurehead and mast
    // are expected only where the slot is occupied.
    for (int j = 0; j < ShipSlotCount; ++j) {
        const ShipSlot& s = d.Ships[j];
        add(Indexed("txtShipName", j), Shown::Text, s.Name);
        // The hull byte of an unoccupied slot may still name a hull, so Occupied decides here and
        // the box must show HullNone.
        add(Indexed("cmbShipkb", j), Shown::Code, s.Occupied ? s.Hull : HullNone);
        if (!s.Occupied) continue;  // an empty slot's numbers follow no file value
        add(Indexed("uctSailorCnt", j), Shown::Number, s.Sailors);
        add(Indexed("uctSpeed", j), Shown::Number, s.Speed);
        add(Indexed("uctSpeedMax", j), Shown::Number, s.SpeedMax);
        add(Indexed("uctMaxG", j), Shown::Number, s.MaxWeight);
        add(Indexed("uctMaxY", j), Shown::Number, s.MaxCapacity);
        add(Indexed("uctDF", j), Shown::Number, s.Durability);
        add(Indexed("uctDFMax", j), Shown::Number, s.DurabilityMax);
        add(Indexed("uctHCnt", j), Shown::Number, s.Cannons);
        add(Indexed("uctHCntMax", j), Shown::Number, s.CannonsMax);
        add(Indexed("cmbHkb", j), Shown::Code, s.CannonType);
        add(Indexed("cmbSensyu", j), Shown::Code, s.Figurehead);
        add(Indexed("cmbMst", j), Shown::Code, s.Mast);
    }
    add("ckSlave(0)", Shown::Checked, o.SlaveHint);
    add("ckSlave(1)", Shown::Checked, o.SlaveDiscovered);
    add("ckSlave(2)", Shown::Checked, o.SlaveReported);
    add("ckSakaba", Shown::Checked, o.TavernFix);
    add("uctKaoCG", Shown::Number, d.FaceGraphic);
    return rows;
}

// Reads a control through the accessor that fits its kind and wraps the result in a QVariant, so
// that VerifyShows can treat all kinds in one loop.
QVariant ShownValue(const WindowFixture& h, const ExpectedControl& row) {
    switch (row.kind) {
        case Shown::Number:
            if (const uctUDText* box = h.spin(row.name)) return box->value();
            break;
        case Shown::Code:
            if (const SelectionBox* box = h.box(row.name)) {
                const std::optional<qint32> code = SelectedCode(*box);
                // A selection without a code gives an invalid QVariant, which keeps it apart from
                // a real code such as 0.
                return code ? QVariant(*code) : QVariant();
            }
            break;
        case Shown::DateText:
            if (const SelectionBox* box = h.box(row.name)) return box->SelectedText();
            break;
        case Shown::Text:
            if (const QLineEdit* box = h.text(row.name)) return box->text();
            break;
        case Shown::Checked:
            // QAbstractButton is the common base of radio buttons and check boxes, so this one
            // lookup serves optVersion as well as chkSponsor and ckSlave.
            if (const QAbstractButton* box = h.find<QAbstractButton>(row.name))
                return box->isChecked();
            break;
    }
    return QStringLiteral("(no control)");
}

// Stops at the first control that differs, since QFAIL returns from this function. Later rows are
// then not looked at, and the message names only that first control.
void VerifyShows(const WindowFixture& h, const QByteArray& image) {
    const DecodedSave file = DecodeSaveImage(image);
    for (const ExpectedControl& row : ExpectedControls(file.data, file.options)) {
        const QVariant shown = ShownValue(h, row);
        // The spin controls return a double while the save fields are whole numbers, so both sides
        // are converted before they are compared.
        const bool same = row.kind == Shown::Number ? shown.toDouble() == row.value.toDouble()
                                                    : shown == row.value;
        if (!same) {
            QFAIL(qPrintable(QStringLiteral("%1 shows %2, the file holds %3")
                                 .arg(row.name, shown.toString(), row.value.toString())));
        }
    }
}

// The player's editable boxes take the window-background colour with a file, the button-face
// colour without one; other boxes keep theirs.
void VerifyColours(const WindowFixture& h, bool withFile) {
    // The expected colour is taken from the application palette at the time of the call, so the
    // check holds under whatever theme the test runs with.
    const QColor expected =
        QApplication::palette().color(withFile ? QPalette::Base : QPalette::Button);
    QCOMPARE(h.text("txtFirst_Name")->palette().color(QPalette::Base), expected);
    // The colour sits in a different palette role for each kind of control: Base for the line
    // edit, Button for the selection box, and BackColor() for the spin control.
    QCOMPARE(h.box("cmbCountry")->palette().color(QPalette::Button), expected);
    QCOMPARE(h.spin("uctMoney(2)")->BackColor(), expected);
    // cmbSkill1(0) stands for the boxes that do not follow the file state: it must have the button
    // colour whether withFile is true or false.
    QCOMPARE(h.box("cmbSkill1(0)")->palette().color(QPalette::Button),
             QApplication::palette().color(QPalette::Button));
}

// The state after a failed or cancelled load: tabs, reload and update are all disabled. A failed
// QVERIFY normally returns from this helper only, so the calling test is marked as failed but
// carries on with its next statement.
void VerifyWithoutFile(const WindowFixture& h) {
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(!h.button("cmdRead")->isEnabled());
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
    VerifyColours(h, false);
}

void VerifyWithFile(const WindowFixture& h) {
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(h.button("cmdRead")->isEnabled());
    QVERIFY(h.button("cmdUpdate")->isEnabled());
    VerifyColours(h, true);
}

// Changes only the cannon fields of the first ship in the builder's default image. The arguments
// are cut to quint8, so they must stay within 0 to 255; 256 would be stored as 0.
QByteArray SaveWithCannons(int cannonType, int cannons, int cannonsMax) {
    return SaveWith(SaveImageBuilder().image(), [=](SaveData& d, SaveOptions&) {
        ShipSlot& s = d.Ships[0];  // hull 2, cannon limit 14 in Normal
        s.CannonType = quint8(cannonType);
        s.Cannons = quint8(cannons);
        s.CannonsMax = quint8(cannonsMax);
    });
}

}  // namespace

void EditorLoad::StartWith(WindowFixture& h, const QString& save, const QString& mode) {
    h.startWithSave(save, mode);
}

// The mode is passed as settings text. The test expects the Chicken action to be checked for "1"
// and unchecked for "0", and the same field values in both modes.
void EditorLoad::showsEveryField_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("Normal") << "0";
    QTest::newRow("Chicken") << "1";
}

void EditorLoad::showsEveryField() {
    QFETCH(QString, mode);
    WindowFixture h;
    const QByteArray image = RichSaveImage();
    const QString save = h.putSave(image);
    StartWith(h, save, mode);

    QCOMPARE(h.messages, QStringList());
    QCOMPARE(h.dialogsShown, 0);
    QCOMPARE(SavePath(*h.window), save);
    // LoadingFlag is 0 once a load has succeeded. The failure tests below expect 1.
    QCOMPARE(State(*h.window).LoadingFlag, 0);
    QVERIFY(State(*h.window).WindowReady);
    QCOMPARE(h.find<QAction>("Chicken")->isChecked(), mode == "1");
    VerifyWithFile(h);
    VerifyShows(h, image);
    // The rich save's options differ from each other, so a swapped box shows.
    QVERIFY(h.check("chkSponsor(1)")->isChecked());
    QVERIFY(h.check("ckSlave(1)")->isChecked());
    QVERIFY(!h.check("ckSlave(2)")->isChecked());
    QVERIFY(h.find<QRadioButton>("optVersion(0)")->isChecked());
}

void EditorLoad::emptySlotShowsNoneWhateverItsSpareRecordHolds() {
    WindowFixture h;
    const QByteArray image = RichSaveImage();
    const DecodedSave file = DecodeSaveImage(image);
    // These two checks guard the test data: the slot must be empty and still hold hull 4,
    // otherwise showing "none" would prove nothing.
    QVERIFY(!file.data.Ships[2].Occupied);
    QCOMPARE(file.data.Ships[2].Hull, quint8(4));  // the spare record names a hull
    StartWith(h, h.putSave(image));

    QCOMPARE(h.box("cmbShipkb(2)")->SelectedText(), QStringLiteral("255： なし"));
    QVERIFY(!h.text("txtShipName(2)")->isEnabled());  // the frame is closed
    QVERIFY(h.text("txtShipName(1)")->isEnabled());
}

// The file holds 3 cannons with a maximum of 8, and the window must show 8. Copying the fields
// alone would show 3, so the 8 proves that selecting the cannon type ran its rule after the count
// was set.
void EditorLoad::cannonTypeRuleRunsOnLoad() {
    WindowFixture h;
    StartWith(h, h.putSave(SaveWithCannons(1, 3, 8)));
    QCOMPARE(h.spin("uctHCntMax(0)")->value(), 8.0);
    QCOMPARE(h.spin("uctHCnt(0)")->value(), 8.0);
}

void EditorLoad::reloadOfSameFileRunsCannonRuleAgain() {
    WindowFixture h;
    StartWith(h, h.putSave(SaveWithCannons(1, 3, 8)));
    // The user lowers the count; 再読込 selects the same cannon type again, and its rule runs.
    WindowFixture::type(h.spin("uctHCnt(0)"), "2");
    // Makes sure the typed value was accepted, so that the reload starts from 2. Afterwards 2
    // would mean nothing was reloaded, 3 that only the file value came back, and 8 that the rule
    // ran as well.
    QCOMPARE(h.spin("uctHCnt(0)")->value(), 2.0);
    // Must be set before the click, because the lowered count is an unwritten edit and the reload
    // asks about it while the click is being handled.
    h.prompts.answerAlways(Prompts::Answer::Discard);  // the lowered count is not written
    QTest::mouseClick(h.button("cmdRead"), Qt::LeftButton);
    QCOMPARE(h.spin("uctHCnt(0)")->value(), 8.0);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(h.questions, QStringList{SaveMessages::UnwrittenEditsReloadQuestion});
}

// Loads a good file first, then one whose money, edition and sponsor values all differ from it, so
// each control tells which of the two files it was filled from.
void EditorLoad::invalidFileAfterValidKeepsValuesButNotOptions() {
    WindowFixture h;
    const QByteArray rich = RichSaveImage();
    StartWith(h, h.putSave(rich));
    const QByteArray invalid =
        SaveWith(SaveImageBuilder().year(1530).image(), [](SaveData& d, SaveOptions& o) {
            d.VersionMark = VersionMarkPatchBudget;
            d.Money = 1;
            o.SponsorTreatment = SponsorTreatment::MaxIntimacy;
        });
    // Bytes 21 and 22 are cleared in a copy of the finished image, after the other fields were
    // set. The load is then expected to report SaveStatus::YearZero.
    QByteArray yearZero = invalid;
    yearZero[21] = 0;
    yearZero[22] = 0;
    const QString invalidPath = h.putSave(yearZero, "invalid.CDS");

    h.open(invalidPath);

    QCOMPARE(h.messages, QStringList{InvalidSaveMessage(invalidPath, SaveStatus::YearZero, false)});
    VerifyWithoutFile(h);
    QCOMPARE(SavePath(*h.window),
             invalidPath);  // kept, so that the next start tries it again
    QCOMPARE(State(*h.window).LoadingFlag, 1);
    // The edition and sponsor boxes come from the invalid file, everything else stays.
    QVERIFY(h.find<QRadioButton>("optVersion(1)")->isChecked());
    QVERIFY(h.check("chkSponsor(2)")->isChecked());
    QVERIFY(!h.check("chkSponsor(1)")->isChecked());
    // The invalid file holds money 1, so 765432 can only come from the first file.
    QCOMPARE(h.spin("uctMoney(0)")->value(), 765432.0);
    QCOMPARE(h.text("txtFamily_Name")->text(), QStringLiteral("ダ・シルバ"));
}

void EditorLoad::tooShortFileIsInvalid() {
    WindowFixture h;
    // One byte below the 146899 that the message names, so the test sits right at the limit.
    const QString save = h.putSave(SaveImageBuilder().resize(146898).image());
    StartWith(h, save);
    QCOMPARE(h.messages, QStringList{QStringLiteral("このセーブデータは有効ではありません。\n"
                                                    "ファイル: %1\n"
                                                    "理由: ファイルが 146899 バイトより短いです。")
                                         .arg(QDir::toNativeSeparators(save))});
    VerifyWithoutFile(h);
}

void EditorLoad::fileThatCannotBeReadIsReported() {
    WindowFixture h;
    // A device: something is there, but no file that can be read as a save.
    const QString device = QStringLiteral("/dev/null");
    // Systems without this device, such as Windows, skip the test instead of failing it.
    if (!QFileInfo::exists(device)) QSKIP("no device file on this system");
    StartWith(h, device);
    QCOMPARE(h.messages, QStringList{SaveMessages::Unreadable});
    VerifyWithoutFile(h);
    QCOMPARE(State(*h.window).LoadingFlag, 1);
}

void EditorLoad::vanishedFileOnReload_data() {
    QTest::addColumn<bool>("chooseAnother");
    QTest::newRow("another file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void EditorLoad::vanishedFileOnReload() {
    QFETCH(bool, chooseAnother);
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    // Written under its own name so that it survives the removal of the first save. It holds 5
    // cannons with a maximum of 9, so a shown 9 proves both that this file was loaded and that the
    // cannon rule ran.
    const QString other = h.putSave(SaveWithCannons(1, 5, 9), "other.CDS");
    QVERIFY(QFile::remove(save));
    // With nothing queued the fixture cancels the dialog, which gives the second data row its
    // case.
    if (chooseAnother) h.dialogAnswers.append(other);

    QTest::mouseClick(h.button("cmdRead"), Qt::LeftButton);

    // A missing file leads straight to the file dialog, once and without a message box.
    QCOMPARE(h.dialogsShown, 1);
    QCOMPARE(h.lastDialog.title, QStringLiteral("セーブファイル選択"));
    QCOMPARE(h.messages, QStringList());
    if (chooseAnother) {
        QCOMPARE(SavePath(*h.window), other);
        VerifyWithFile(h);
        QCOMPARE(h.spin("uctHCnt(0)")->value(), 9.0);
        QCOMPARE(State(*h.window).LoadingFlag, 0);
    } else {
        // Cancelling clears the path in the window and in the dialog, unlike an invalid file,
        // whose path is kept.
        QCOMPARE(SavePath(*h.window), QString());
        QCOMPARE(Dialog(*h.window).fileName, QString());
        VerifyWithoutFile(h);
        QCOMPARE(State(*h.window).LoadingFlag, 1);
    }
}

void EditorLoad::openWithUnknownNameShowsDialogAgain() {
    WindowFixture h;
    h.start();
    const QString save = h.putSave(RichSaveImage());
    // The answers are used in order. No file was written as gone.CDS, so the first answer brings
    // the dialog up again and the second one loads, which makes two dialogs.
    h.dialogAnswers = {h.path("gone.CDS"), save};
    h.find<QAction>("open")->trigger();
    QCOMPARE(h.dialogsShown, 2);
    QCOMPARE(SavePath(*h.window), save);
    VerifyWithFile(h);
}

// Cancelling with a file already loaded keeps both the path and the enabled controls. Compare the
// vanished file, where cancelling leaves the window without a file.
void EditorLoad::cancelledOpenChangesNothing() {
    WindowFixture h;
    const QString save = h.putSave(RichSaveImage());
    StartWith(h, save);
    h.find<QAction>("open")->trigger();  // no answer queued: cancelled
    QCOMPARE(h.dialogsShown, 1);
    QCOMPARE(SavePath(*h.window), save);
    VerifyWithFile(h);
}

void EditorLoad::codesBeyondPersonAndItemListsGetOwnRow() {
    WindowFixture h;
    const QByteArray image = SaveWith(SaveImageBuilder().image(), [](SaveData& d, SaveOptions&) {
        d.Subordinate[1] = 300;
        d.Item[2] = 5000;
        d.Item[3] = 7;
    });
    StartWith(h, h.putSave(image));
    // The row counts come from the lists themselves, so the checks below still hold when entries
    // are added to a list.
    const int ItemRows = int(CodeRows(ItemList()).size());
    const int PersonRows = int(CodeRows(PersonList()).size());
    // These pointers are used across two further loads, which relies on the window refilling its
    // boxes rather than replacing them.
    SelectionBox* buka = h.box("cmbBuka(1)");
    SelectionBox* item = h.box("cmbItem(2)");
    QCOMPARE(buka->SelectedText(), UnknownCodeText(PersonList(), 300));
    QCOMPARE(buka->SelectedText(), QStringLiteral("300： ？"));
    QCOMPARE(SelectedCode(*buka).value_or(-1), 300);
    QCOMPARE(SelectedCode(*item).value_or(-1), 5000);
    QCOMPARE(item->EntryCount(), ItemRows + 1);
    // The extra row belongs to the one box that needs it. Code 7 is in the item list, so the
    // neighbouring box keeps the plain row count.
    QCOMPARE(h.box("cmbItem(3)")->EntryCount(), ItemRows);

    // A second load of the same file keeps one extra row, not two.
    QTest::mouseClick(h.button("cmdRead"), Qt::LeftButton);
    QCOMPARE(item->EntryCount(), ItemRows + 1);
    QCOMPARE(SelectedCode(*item).value_or(-1), 5000);

    // A file without such codes takes the rows away again.
    h.open(h.putSave(SaveImageBuilder().image(), "plain.CDS"));
    QCOMPARE(item->EntryCount(), ItemRows);
    QCOMPARE(buka->EntryCount(), PersonRows);
    QCOMPARE(SelectedCode(*item).value_or(-1), ItemNone);
}

// Eighteen different letters, so a cut or shifted name would not compare equal.
void EditorLoad::longNameIsShownWhole() {
    WindowFixture h;
    const QString eighteen = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    const QByteArray image = SaveWith(SaveImageBuilder().image(),
                                      [&](SaveData& d, SaveOptions&) { d.FirstName = eighteen; });
    StartWith(h, h.putSave(image));
    QCOMPARE(h.text("txtFirst_Name")->text(), eighteen);
}

// Creates the application object, which must exist before any widget, and runs the private slots.
// The moc include after it is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(EditorLoad)
#include "tst_editor_load.moc"
