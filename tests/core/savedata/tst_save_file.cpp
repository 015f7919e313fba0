/*
 * Runs the read and write functions of SaveFile on files in a temporary folder that is made anew
 * for every test. The write tests store a built image, read it, pass the values back to
 * WriteSaveData or WriteSaveDataIfUnchanged, and then look at the file and, where it matters, at
 * the folder's entries. The refusal tests depend on their order of steps: the file is read while
 * valid, changed behind the reader's back, recorded in its new state, and only then written to.
 * Comparing with that record shows whether the refused write touched anything.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/PosixFiles.h"
#include "support/SaveImageBuilder.h"

// Reading and writing real files: what is refused, what is kept, and that a refusal writes nothing.

namespace {

using Damage = std::function<void(const QString& path)>;

// QVERIFY returns only from the function it stands in. If it fails here the test is marked as
// failed, but the caller goes on with its next line.
void SetPermissions(const QString& path, QFileDevice::Permissions permissions) {
    QVERIFY(QFile::setPermissions(path, permissions));
}

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so no row sees
    // files of another.
    void init();
    void readValidSave();
    void readStatuses_data();
    void readStatuses();
    void readUnreadableFile();
    void yearZeroIsStillDecoded();
    void writeStoresValuesAndKeepsTheRest();
    void writeKeepsPermissions();
    void writeThroughSymbolicLink();
    void writeRefused_data();
    void writeRefused();
    void writeIfUnchanged();
    void changedOnDiskRefused_data();
    void changedOnDiskRefused();

private:
    // Only forms the path; each test decides what, if anything, lies there.
    QString savePath() const { return dir_->filePath(QStringLiteral("SAVEDATA.CDS")); }
    // Hidden entries are listed too, so that a leftover file with a leading dot would show up.
    // QDir sorts by name unless told otherwise, which lets the tests compare whole lists.
    QStringList folderEntries() const {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Assigning a new folder in init destroys the old one, which removes it from the disk with its
    // contents.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSaveFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestSaveFile::readValidSave() {
    const QByteArray image = SaveImageBuilder().u8(17, 0x38).year(1525);
    QVERIFY(SaveImageBuilder().u8(17, 0x38).year(1525).writeTo(savePath()));
    const ReadResult read = ReadSaveData(savePath());
    QVERIFY2(read.ok(), qPrintable(read.message()));
    // The result carries the bytes of the whole file, which WriteSaveDataIfUnchanged later needs
    // for its comparison.
    QCOMPARE(read.image, image);
    QCOMPARE(read.data, DecodeSaveImage(image).data);
    QCOMPARE(read.data.NowYear, 1525);
    QCOMPARE(read.options.Edition, Edition::InitialLot);
}

// The statuses fall in two groups: a path that gives no file to read, and a file whose content is
// refused. The kind column tells the test which group to expect.
void TestSaveFile::readStatuses_data() {
    QTest::addColumn<QString>("kind");      // "missing", "folder" or "file"
    QTest::addColumn<QByteArray>("image");  // of the file
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("missing") << "missing" << QByteArray() << SaveStatus::Missing;
    QTest::newRow("a folder") << "folder" << QByteArray() << SaveStatus::NotRegularFile;
    QTest::newRow("empty file") << "file" << QByteArray() << SaveStatus::TooShort;
    // A save needs at least 146899 bytes, so this is one byte short.
    QTest::newRow("too short") << "file" << SaveImageBuilder().resize(146898).image()
                               << SaveStatus::TooShort;
    QTest::newRow("year 0") << "file" << SaveImageBuilder().year(0).image() << SaveStatus::YearZero;
    // Record indexes run from 0 to 31, and 255 marks an empty slot, so 40 is neither.
    QTest::newRow("record index 40")
        << "file" << SaveImageBuilder().fleet({40}).image() << SaveStatus::BadRecordIndex;
}

void TestSaveFile::readStatuses() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, image);
    QFETCH(SaveStatus, status);
    // For "missing" neither line applies and the path stays empty.
    if (kind == "folder") QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("SAVEDATA.CDS")));
    if (kind == "file") QVERIFY(WriteFileBytes(savePath(), image));
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.status, status);
    QVERIFY(!read.ok());
    // Exactly one of the two predicates holds for each row: IsInvalidSave for a file with bad
    // content, IsUnreadableFile for a missing file or a folder.
    QCOMPARE(IsInvalidSave(status), kind == "file");
    QCOMPARE(IsUnreadableFile(status), kind != "file");
    QVERIFY(!read.message().isEmpty());
}

void TestSaveFile::readUnreadableFile() {
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    SetPermissions(savePath(), QFileDevice::WriteOwner);
    QFile probe(savePath());
    // An administrator, for one, may read the file whatever its permission bits say. Then there is
    // no refusal to test, so the probe finds this out first.
    if (probe.open(QIODevice::ReadOnly)) QSKIP("this user reads files without read permission");
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.status, SaveStatus::Unreadable);
    QVERIFY(IsUnreadableFile(read.status));
}

// The window shows the edition and sponsor options of a file it then rejects.
void TestSaveFile::yearZeroIsStillDecoded() {
    QVERIFY(SaveImageBuilder().year(0).u8(17, 0x38).sponsorAcquaintance(0).writeTo(savePath()));
    // Data and options are filled in although the status is a refusal, so a caller has to go by
    // the status and not by whether values are there.
    const ReadResult read = ReadSaveData(savePath());
    QCOMPARE(read.status, SaveStatus::YearZero);
    QVERIFY(IsInvalidSave(read.status));
    QCOMPARE(read.options.Edition, Edition::InitialLot);
    QCOMPARE(read.options.SponsorTreatment, SponsorTreatment::Acquainted);
    QCOMPARE(read.data.FirstName, QStringLiteral("Joao"));
}

void TestSaveFile::writeStoresValuesAndKeepsTheRest() {
    // The 200000 bytes reach well past the 146899 of the layout, which leaves a long tail that the
    // write must carry over.
    const QByteArray image = SaveImageBuilder().resize(200000);
    QVERIFY(SaveImageBuilder().resize(200000).writeTo(savePath()));
    ReadResult read = ReadSaveData(savePath());
    QVERIFY(read.ok());
    read.data.Money = 777777;
    read.data.FirstName = QStringLiteral("ペドロ");
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QVERIFY2(written.ok(), qPrintable(written.message()));

    const QByteArray after = ReadFileBytes(savePath());
    QCOMPARE(after.size(), image.size());
    QCOMPARE(after.mid(146899), image.mid(146899));  // beyond the layout: untouched
    // 777777 is 0xBDE31, stored with the lowest byte first: 31 de 0b 00.
    QCOMPARE(after.mid(153, 4), QByteArray::fromHex("31de0b00"));
    const ReadResult again = ReadSaveData(savePath());
    QCOMPARE(again.data.FirstName, QStringLiteral("ペドロ"));
    // The list must match exactly: a successful write leaves a backup beside the save and no
    // temporary file.
    QCOMPARE(folderEntries(),
             (QStringList{QStringLiteral("SAVEDATA.CDS"), QStringLiteral("SAVEDATA.CDS.backup")}));
}

void TestSaveFile::writeKeepsPermissions() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no permission bits for group and others (only a read-only attribute)");
#endif
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    // Reading for the group but not for others is a set that a newly created file would not
    // usually get, so it has to be carried over on purpose.
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    SetPermissions(savePath(), permissions);
    const ReadResult read = ReadSaveData(savePath());
    QVERIFY(WriteSaveData(savePath(), read.data, read.options).ok());
    // Qt also reports the rights of the current user, as ReadUser and WriteUser. They were not
    // part of the set given above and are masked out before comparing.
    QCOMPARE(QFile::permissions(savePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             permissions);
}

void TestSaveFile::writeThroughSymbolicLink() {
    const QString target = dir_->filePath(QStringLiteral("real.cds"));
    const QString link = dir_->filePath(QStringLiteral("link.cds"));
    QVERIFY(SaveImageBuilder().writeTo(target));
    // On Windows a failure may be down to the user's rights, so the test is skipped; elsewhere it
    // counts as a failure.
    if (!MakeSymbolicLink(target, link)) {
#ifdef Q_OS_WIN
        QSKIP("this Windows user may not make symbolic links (developer mode or an administrator)");
#endif
        QFAIL("cannot make a symbolic link");
    }
    ReadResult read = ReadSaveData(link);
    QVERIFY(read.ok());
    read.data.NowYear = 1600;
    QVERIFY(WriteSaveData(link, read.data, read.options).ok());
    // Replacing the path itself would leave an ordinary file here and the old year in the target.
    // Both checks together show that the write went to the target and kept the link.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadSaveData(target).data.NowYear, 1600);
}

// Each damage is a function run on the path after a good read, so the write meets a file in
// another state than the reader did.
void TestSaveFile::writeRefused_data() {
    QTest::addColumn<Damage>("damage");  // done to the file between its read and the write
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("vanished") << Damage([](const QString& path) { QVERIFY(QFile::remove(path)); })
                              << SaveStatus::Missing;
    QTest::newRow("read-only") << Damage([](const QString& path) {
        SetPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }) << SaveStatus::ReadOnly;
    // The file has to go first, as a folder cannot be made under a name in use.
    QTest::newRow("a folder in its place") << Damage([](const QString& path) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    }) << SaveStatus::NotRegularFile;
    QTest::newRow("now too short")
        << Damage([](const QString& path) { QVERIFY(QFile::resize(path, 146898)); })
        << SaveStatus::TooShort;
    QTest::newRow("now year 0") << Damage([](const QString& path) {
        QVERIFY(SaveImageBuilder().year(0).writeTo(path));
    }) << SaveStatus::YearZero;
    // The 255 in slot 1 is a valid empty mark; the 99 in slot 2 is what gets the file refused.
    QTest::newRow("now a record index above 31") << Damage([](const QString& path) {
        QVERIFY(SaveImageBuilder().fleet({0, 255, 99}).writeTo(path));
    }) << SaveStatus::BadRecordIndex;
    // An empty function means the file stays as it is, and writeRefused spoils a name in the data
    // instead.
    QTest::newRow("a name the file cannot hold") << Damage() << SaveStatus::NameNotEncodable;
}

// Nothing is written, nothing is left behind, and the caller is told why.
void TestSaveFile::writeRefused() {
    QFETCH(Damage, damage);
    QFETCH(SaveStatus, status);
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    ReadResult read = ReadSaveData(savePath());
    QVERIFY(read.ok());
    if (damage)
        damage(savePath());
    else
        read.data.FamilyName = QStringLiteral("Gil\u00E9");  // é: not in code page 932
    // Taken after the damage, so the comparison below is with the damaged state and not with the
    // save first written.
    const QByteArray before = ReadFileBytes(savePath());
    const QStringList entries = folderEntries();

    // Makes the data differ from the file, so a write that went through by mistake would show in
    // the bytes.
    read.data.Money = 1;
    const SaveResult written = WriteSaveData(savePath(), read.data, read.options);
    QCOMPARE(written.status, status);
    QVERIFY(!written.message().isEmpty());
    QCOMPARE(ReadFileBytes(savePath()), before);
    // The same entries as before also means that no backup was made.
    QCOMPARE(folderEntries(), entries);
    // Gives write permission back after the read-only row, since Windows does not delete read-only
    // files and the temporary folder must be removable.
    if (QFileInfo(savePath()).isFile())
        SetPermissions(savePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Passes on the image from the read, which still equals the file, so the write goes ahead as
// WriteSaveData would.
void TestSaveFile::writeIfUnchanged() {
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    ReadResult read = ReadSaveData(savePath());
    QVERIFY(read.ok());
    read.data.Money = 4242;
    const SaveResult written =
        WriteSaveDataIfUnchanged(savePath(), read.data, read.options, read.image);
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(ReadSaveData(savePath()).data.Money, 4242);
}

void TestSaveFile::changedOnDiskRefused_data() {
    QTest::addColumn<QByteArray>("saved");  // what the game leaves in the file after the read
    QTest::addColumn<SaveStatus>("status");
    QTest::newRow("a listed byte")
        << SaveImageBuilder().i32(153, 99).image() << SaveStatus::ChangedOnDisk;
    // The whole file is compared and not just the decoded fields, so a byte that belongs to none
    // of them is enough for a refusal.
    QTest::newRow("a byte the editor never reads")
        << SaveImageBuilder().u8(1000, 0x42).image() << SaveStatus::ChangedOnDisk;
    QTest::newRow("longer") << SaveImageBuilder().resize(146900).image()
                            << SaveStatus::ChangedOnDisk;
    // A file that is no longer a writable save says so first: there is nothing to ask.
    QTest::newRow("now year 0") << SaveImageBuilder().year(0).image() << SaveStatus::YearZero;
}

// The game saved after the read: nothing is written and no backup is made.
void TestSaveFile::changedOnDiskRefused() {
    QFETCH(QByteArray, saved);
    QFETCH(SaveStatus, status);
    QVERIFY(SaveImageBuilder().writeTo(savePath()));
    ReadResult read = ReadSaveData(savePath());
    QVERIFY(read.ok());
    QVERIFY(WriteFileBytes(savePath(), saved));
    const QStringList entries = folderEntries();

    read.data.Money = 1;
    // read.image holds the bytes from before the simulated game save, so it no longer matches the
    // file.
    const SaveResult written =
        WriteSaveDataIfUnchanged(savePath(), read.data, read.options, read.image);
    QCOMPARE(written.status, status);
    QVERIFY(!written.message().isEmpty());
    QCOMPARE(ReadFileBytes(savePath()), saved);
    QCOMPARE(folderEntries(), entries);
}

// Runs without any QCoreApplication, so nothing tested here may need an event loop.
QTEST_APPLESS_MAIN(TestSaveFile)
#include "tst_save_file.moc"
