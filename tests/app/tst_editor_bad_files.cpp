/*
 * Drives the editor window with broken input and checks the message shown, the save path kept and
 * which controls stay enabled. Each test function builds its own WindowFixture, so no window or
 * file carries over between table rows. One test cuts a valid save to many lengths, one replaces a
 * loaded save with something unusable and brings it in by three routes, and one writes back names
 * whose bytes do not decode. The first two finish by loading a valid save, which shows that the
 * failure left the window usable.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <set>

#ifdef Q_OS_UNIX
#include <sys/stat.h>  // mkfifo
#endif

#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveLayout.h"
#include "core/settings/IniFile.h"
#include "gui/controls/TabControl.h"
#include "gui/document/SaveMessages.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

namespace L = SaveLayout;

// Files that are no save, or no file at all, brought to the window by its own commands (開く, a
// drop, 再読込): each gives its message, or the look without a file, and never a crash; the
// window stays usable and a valid save loads afterwards.
class EditorBadFiles : public QObject {
    Q_OBJECT

private slots:
    void everyShortLengthIsInvalid();
    // Qt Test pairs a test with its table by name: badPath_data fills the rows and badPath runs
    // once for each. Renaming one without the other breaks the pair.
    void badPath_data();
    void badPath();
    void brokenNameGoesBackAsItWas_data();
    void brokenNameGoesBackAsItWas();
};

namespace {

// File lengths to try below the minimum: each up to 256, the last 256, a stride through the
// rest, and around the first and last byte of every element the layout reads or writes.
std::set<int> ShortLengths() {
    // The set drops lengths that several rules produce and keeps the rest in ascending order,
    // which the caller needs to walk from the longest to the shortest.
    std::set<int> lengths;
    for (int n = 0; n <= 256; ++n) lengths.insert(n);
    for (int n = L::MinimumFileSize - 256; n < L::MinimumFileSize; ++n) lengths.insert(n);
    for (int n = 0; n < L::MinimumFileSize; n += 97) lengths.insert(n);
    // A file of length n holds bytes 0 to n - 1, so length at ends just before the element and at
    // + width is the first to hold it whole. For at = 100 and width = 2 this tries 99, 100, 101,
    // 102 and 103. Lengths of MinimumFileSize or more are left out, as they would not be too
    // short.
    auto around = [&lengths](int at, int width) {
        for (int n : {at - 1, at, at + 1, at + width - 1, at + width, at + width + 1})
            if (n >= 0 && n < L::MinimumFileSize) lengths.insert(n);
    };
    // base is 0 for a field placed from the start of the file, and the start of the record for a
    // field whose offset counts from its record.
    auto field = [&around](const L::Field& f, int base = 0) {
        for (int i = 0; i < f.count; ++i) around(base + f.at(i), f.width);
    };
    for (const L::Field& f : {L::VersionMark,
                              L::NowYear,
                              L::NowMonth,
                              L::NowDay,
                              L::Ability,
                              L::HitPoints,
                              L::Skill,
                              L::Language,
                              L::Fame,
                              L::Notoriety,
                              L::ShipTag,
                              L::FirstName,
                              L::FamilyName,
                              L::FaceGraphic,
                              L::Nationality,
                              L::BloodType,
                              L::Job,
                              L::BirthYear,
                              L::BirthMonth,
                              L::BirthDay,
                              L::Money,
                              L::Savings,
                              L::Debt,
                              L::Subordinate,
                              L::Spouse,
                              L::SpouseMark,
                              L::Item,
                              L::KeptBytes,
                              L::Flagship,
                              L::FleetMarks,
                              L::FleetList,
                              L::FleetListPad,
                              L::NationalityCopy,
                              L::ShipTable,
                              L::SpouseCandidateFirstByte,
                              L::BarmaidTown,
                              L::SponsorTable,
                              L::SlaveContractMark,
                              L::SlaveSearchDone,
                              L::SlaveState,
                              L::SlaveDiscoveredFlag,
                              L::SlaveDiscovererName,
                              L::SlaveDiscoveryRecord,
                              L::SlaveDiscoveryYear,
                              L::SlaveDiscoveryMonth,
                              L::SlaveReporterName,
                              L::SlaveReportRecord})
        field(f);
    namespace R = L::ShipRecord;
    // Fields of a ship record are relative to it, so each is tried once per record, shifted by
    // where record k begins in the table.
    for (int k = 0; k < L::ShipRecordCount; ++k) {
        for (const L::Field& f :
             {R::Name,       R::Hull,           R::InUse,       R::InUsePair,
              R::ListedMark, R::Sailors,        R::Speed,       R::SpeedMax,
              R::MaxWeight,  R::MaxCapacity,    R::Durability,  R::DurabilityMax,
              R::Cannons,    R::CannonsMax,     R::CannonType,  R::CannonTypeMark,
              R::Figurehead, R::FigureheadMark, R::ShipTagCopy, R::TagPad,
              R::Mast})
            field(f, L::ShipTable.at(k));
    }
    for (int k = 0; k < L::SponsorTable.count; ++k) {
        field(L::SponsorRecord::Intimacy, L::SponsorTable.at(k));
        field(L::SponsorRecord::Acquaintance, L::SponsorTable.at(k));
    }
    return lengths;
}

// A failed QVERIFY returns from this helper only. The failure is recorded, but the calling test
// goes on with its next line.
void VerifyWithoutFile(const WindowFixture& h) {
    QVERIFY(!h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(!h.button("cmdRead")->isEnabled());
    QVERIFY(!h.button("cmdUpdate")->isEnabled());
}

// The window still works: a valid save chosen with 開く loads and shows its values.
void VerifyValidSaveLoads(WindowFixture& h) {
    // Messages of the bad file before this point would otherwise fail the empty-list check below.
    h.messages.clear();
    // The good file goes directly into the fixture's folder under a name of its own, so it can be
    // written even where badPath has turned "saves" into a plain file.
    const QString good = h.putSave(RichSaveImage(), "good.CDS");
    h.open(good);
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(SavePath(*h.window), good);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());
    QVERIFY(h.button("cmdUpdate")->isEnabled());
    QCOMPARE(h.text("txtFamily_Name")->text(), QStringLiteral("ダ・シルバ"));
    // LoadingFlag is 1 while values are being put in, so 0 here shows that neither this load nor
    // an earlier failed one left it set.
    QCOMPARE(State(*h.window).LoadingFlag, 0);
}

}  // namespace

// One file cut shorter and shorter (so each length holds the start of a valid save), loaded by
// 開く and by a drop in turn.
void EditorBadFiles::everyShortLengthIsInvalid() {
    WindowFixture h;
    h.start();
    const QString save = h.putSave(SaveImageBuilder().image());
    const std::set<int> lengths = ShortLengths();
    qInfo("%zu lengths from 0 to %d", lengths.size(), L::MinimumFileSize - 1);
    bool byDrop = false;
    // Longest first, because resize only cuts when it shrinks a file. Growing it again would
    // append zero bytes, and the file would no longer be the start of a valid save.
    for (auto length = lengths.rbegin(); length != lengths.rend(); ++length) {
        QVERIFY(QFile::resize(save, *length));
        h.messages.clear();
        if (byDrop)
            QVERIFY(h.drop(save));
        else
            h.open(save);
        byDrop = !byDrop;
        // The whole list is compared, so a missing message, a second one or one with another
        // reason all fail. QFAIL stops at the first bad length and names it, since the loop has no
        // table row to tell which one it was.
        if (h.messages != QStringList{InvalidSaveMessage(save, SaveStatus::TooShort, false)} ||
            h.find<TabControl>("stbForm")->isEnabled() || h.button("cmdUpdate")->isEnabled())
            QFAIL(
                qPrintable(QStringLiteral("length %1: %2").arg(*length).arg(h.messages.join('|'))));
    }
    // Only 開く shows the dialog, and the turns start with it: 5 lengths give opens at the 1st, 3rd
    // and 5th, and (5 + 1) / 2 = 3. This must be checked before the valid save is opened, which
    // shows the dialog once more.
    QCOMPARE(h.dialogsShown, int(lengths.size() + 1) / 2);
    VerifyValidSaveLoads(h);
}

enum class Bad { Folder, Fifo, ParentIsFile, NoReadPermission, Empty, RecordIndexAbove31 };
enum class Flow { Open, Drop, Reload };
// Makes the enums known to Qt's metatype system, through which the test table carries its column
// values. The macro belongs at global scope, outside any namespace.
Q_DECLARE_METATYPE(Bad)
Q_DECLARE_METATYPE(Flow)

void EditorBadFiles::badPath_data() {
    QTest::addColumn<Bad>("bad");
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<QString>("message");     // empty: none
    QTest::addColumn<bool>("selectionStep");  // the name is no file: the dialog is shown
    // InvalidSave in the message column stands for a longer text: badPath builds the full message
    // from the path and the reason. The other messages are compared as they stand here.
    const struct {
        const char* name;
        Bad bad;
        QString message;
        bool selection;
    } kinds[] = {
        {"folder", Bad::Folder, QString(), true},
        {"named pipe", Bad::Fifo, SaveMessages::Unreadable, false},
        {"parent is a file", Bad::ParentIsFile, QString(), true},
        {"no read permission", Bad::NoReadPermission, SaveMessages::Unreadable, false},
        {"empty file", Bad::Empty, SaveMessages::InvalidSave, false},
        {"record index 40", Bad::RecordIndexAbove31, SaveMessages::InvalidSave, false},
    };
    const struct {
        const char* name;
        Flow flow;
    } flows[] = {{"開く", Flow::Open}, {"drop", Flow::Drop}, {"再読込", Flow::Reload}};
    // Crosses the 6 kinds with the 3 flows into 18 rows, named like "folder by drop". The expected
    // message and selection step depend on the kind alone, not on the flow.
    for (const auto& kind : kinds)
        for (const auto& flow : flows)
            QTest::addRow("%s by %s", kind.name, flow.name)
                << kind.bad << flow.flow << kind.message << kind.selection;
}

void EditorBadFiles::badPath() {
    QFETCH(Bad, bad);
    QFETCH(Flow, flow);
    QFETCH(QString, message);
    QFETCH(bool, selectionStep);
    WindowFixture h;
    // The save gets a subfolder of its own so that ParentIsFile can replace the parent while the
    // fixture's folder remains.
    QVERIFY(QDir(h.folder.path()).mkdir("saves"));
    const QString save = h.putSave(RichSaveImage(), "saves/SAVEDATA.CDS");
    // A valid save is loaded first. This gives 再読込 a path to read again, and makes the later
    // checks show that a failed load disables controls which had been enabled.
    h.startWithSave(save);
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());

    // Swaps what stands at the path behind the window's back; the window still holds the values
    // and the path of the valid save.
    switch (bad) {
        case Bad::Folder:
            QVERIFY(QFile::remove(save));
            QVERIFY(QDir().mkdir(save));
            break;
        case Bad::Fifo:
#ifdef Q_OS_UNIX
            // mkfifo fails on a name that exists, so the save goes first. Opening a pipe for
            // reading normally blocks until a writer appears, so a load that simply opened it
            // would hang here. Mode 0600 lets the owner read, so permissions are not what makes it
            // unreadable.
            QVERIFY(QFile::remove(save));
            QCOMPARE(::mkfifo(QFile::encodeName(save).constData(), 0600), 0);
#else
            // QSKIP returns from the test function, so none of the checks below run for this row.
            QSKIP("named pipes in the file system are a Unix thing");
#endif
            break;
        case Bad::ParentIsFile:
            QVERIFY(QDir(h.path("saves")).removeRecursively());
            QVERIFY(WriteFileBytes(h.path("saves"), "not a folder"));
            // Confirms that the path now leads nowhere, since its parent is a file.
            QVERIFY(!QFileInfo(save).exists());
            break;
        case Bad::NoReadPermission:
            QVERIFY(QFile::setPermissions(save, QFileDevice::WriteOwner));
            // Tries a real open instead of asking for the permission bits, because a privileged
            // user can read the file anyway and the expected message would not come. The file
            // object ends with the if, so it is closed before the window loads.
            if (QFile file(save); file.open(QIODevice::ReadOnly))
                QSKIP("this user reads files whatever their permissions say (root)");
            break;
        case Bad::Empty:
            QVERIFY(QFile::resize(save, 0));
            break;
        case Bad::RecordIndexAbove31:
            // The image is otherwise the builder's own, so the refusal comes from the second fleet
            // list entry, whose record index 40 lies above 31, and not from the length.
            QVERIFY(
                WriteFileBytes(save, SaveImageBuilder().fleet({0, 3}).u8(L::FleetList.at(1), 40)));
            break;
    }

    switch (flow) {
        case Flow::Open:
            h.open(save);
            break;
        case Flow::Drop:
            // The drop itself is accepted for each kind, even a folder or a missing file; what is
            // wrong with the path shows only when the window tries to load it.
            QVERIFY(h.drop(save));
            break;
        case Flow::Reload:
            WindowFixture::click(h.button("cmdRead"));
            break;
    }

    // An invalid save's message names the file and the reason after its first line.
    const QString expected =
        message != SaveMessages::InvalidSave
            ? message
            : InvalidSaveMessage(
                  save, bad == Bad::Empty ? SaveStatus::TooShort : SaveStatus::BadRecordIndex,
                  false);
    QCOMPARE(h.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
    // 開く shows the dialog once to choose the file, and a path that is no file brings it up again.
    // A folder by 開く therefore gives 1 + 1 = 2, a folder by 再読込 gives 0 + 1 = 1, and an empty file
    // by drop gives 0.
    const int dialogsOfFlow = flow == Flow::Open ? 1 : 0;
    QCOMPARE(h.dialogsShown, dialogsOfFlow + (selectionStep ? 1 : 0));
    // Without a usable name the save path is emptied; a file that was there but is no save
    // keeps it, to be tried again at the next start.
    QCOMPARE(SavePath(*h.window), selectionStep ? QString() : save);
    VerifyWithoutFile(h);
    VerifyValidSaveLoads(h);
}

void EditorBadFiles::brokenNameGoesBackAsItWas_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");  // the text box
    QTest::addColumn<QString>("caption");
    // The name's offset counts from the start of a ship record, so the record's own place is added
    // to get a file offset like those of the other rows.
    const int ship0Name = SaveImageBuilder::ShipRecord(0) + L::ShipRecord::Name.offset;
    // The literal is split before "A" because a hex escape takes as many hex digits as follow:
    // "\x20A" would be read as one escape.
    QTest::newRow("given name: lead byte with a bad trail byte") << L::FirstName.offset
                                                                 << QByteArray(
                                                                        "\x81\x20"
                                                                        "A")
                                                                 << "txtFirst_Name"
                                                                 << "名";
    QTest::newRow("family name: unassigned code")
        << L::FamilyName.offset << QByteArray("\x85\x40") << "txtFamily_Name"
        << "姓";
    QTest::newRow("family name: single byte 0xA0")
        << L::FamilyName.offset << QByteArray("X\xA0") << "txtFamily_Name"
        << "姓";
    // The byte after 0x82 is the zero that the test fills in, so the lead byte has no trail byte
    // to pair with.
    QTest::newRow("ship name: lead byte at its end")
        << ship0Name << QByteArray("AB\x82") << "txtShipName(0)"
        << "1隻目の船名";
}

void EditorBadFiles::brokenNameGoesBackAsItWas() {
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(QString, caption);
    WindowFixture h;
    // The zeros are laid down first and the broken bytes over their start, so the name ends right
    // after them and nothing of the builder's name remains behind.
    const QByteArray image = SaveImageBuilder().fill(offset, 18, 0).bytes(offset, bytes).image();
    const QString save = h.putSave(image);
    h.startWithSave(save);
    QCOMPARE(h.messages, QStringList());
    QVERIFY(h.find<TabControl>("stbForm")->isEnabled());

    // Left as the file holds it, the name goes back byte for byte with the other edits.
    WindowFixture::type(h.spin("uctMoney(0)"), "4321");
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    QByteArray after = ReadFileBytes(save);
    // One byte more than the name is compared, to include its terminator: for "\x85\x40" the file
    // must hold 85 40 00.
    QCOMPARE(after.mid(offset, bytes.size() + 1), bytes + '\0');
    // The changed money proves that the file was really written, so the unchanged name is not just
    // the result of a write that did nothing.
    QCOMPARE(DecodeSaveImage(after).data.Money, 4321);

    // Edited while it still shows a character the file could not give, it is refused.
    QLineEdit* name = h.text(field);
    // How a broken name is shown depends on the decoding, so the refusal is tested only where a
    // substitute character (0x1A or 0xFFFD) appears in the box.
    const QString shown = name->text();
    if (shown.contains(QChar(0x1A)) || shown.contains(QChar(0xFFFD))) {
        h.messages.clear();
        name->setText(shown + u'X');
        WindowFixture::click(h.button("cmdUpdate"));
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].startsWith(QStringLiteral("「%1」").arg(caption)),
                 qPrintable(h.messages[0]));
        // after was read following the first write, so equality means the refused write changed no
        // byte, not only that the name was kept.
        QVERIFY(ReadFileBytes(save) == after);
    }

    // Typed anew, the name is written.
    h.messages.clear();
    WindowFixture::type(name, QStringLiteral("Nuevo"));
    WindowFixture::click(h.button("cmdUpdate"));
    QCOMPARE(h.messages, QStringList{SaveMessages::WriteDone});
    after = ReadFileBytes(save);
    // Size 6 takes the literal's own terminator along: five letters and a zero, so remains of the
    // longer or broken name directly behind the new one would be noticed.
    QCOMPARE(after.mid(offset, 6), QByteArray("Nuevo", 6));
}

// The test class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class, for its slots to be found and linked.
QTEST_MAIN(EditorBadFiles)
#include "tst_editor_bad_files.moc"
