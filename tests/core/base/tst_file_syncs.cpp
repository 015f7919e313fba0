#include <QTest>
#include <optional>

#include "core/base/FileSystem.h"

// When a file's data may still be in memory only, and so need a flush before anything depends
// on them: a file changed within WrittenBackSeconds, at a time unknown, or ahead of the clock.

class TestFileSyncs : public QObject {
    Q_OBJECT

private slots:
    void dataMayBeInMemoryOnly_data();
    void dataMayBeInMemoryOnly();
};

void TestFileSyncs::dataMayBeInMemoryOnly_data() {
    QTest::addColumn<bool>("known");
    QTest::addColumn<qint64>("changedAgo");  // seconds before now; negative: ahead of the clock
    QTest::addColumn<qint64>("shift");       // FileAgeShift's seconds
    QTest::addColumn<bool>("inMemory");
    QTest::newRow("a second ago") << true << qint64(1) << qint64(0) << true;
    QTest::newRow("just within") << true << WrittenBackSeconds - 1 << qint64(0) << true;
    QTest::newRow("just beyond") << true << WrittenBackSeconds << qint64(0) << false;
    QTest::newRow("a day ago") << true << qint64(86400) << qint64(0) << false;
    QTest::newRow("ahead of the clock") << true << qint64(-5) << qint64(0) << true;
    QTest::newRow("far ahead of the clock")
        << true << -WrittenBackSeconds * 10 << qint64(0) << true;
    QTest::newRow("unknown file") << false << qint64(86400) << qint64(0) << true;
    QTest::newRow("a second ago, shifted an hour back")
        << true << qint64(1) << WrittenBackSeconds << false;
    QTest::newRow("ahead of the clock, shifted back little")
        << true << qint64(-60) << qint64(30) << true;
}

void TestFileSyncs::dataMayBeInMemoryOnly() {
    QFETCH(bool, known);
    QFETCH(qint64, changedAgo);
    QFETCH(qint64, shift);
    QFETCH(bool, inMemory);
    const qint64 now = 1798000000;
    FileOwnership file;
    file.known = known;
    file.changedAt = now - changedAgo;
    std::optional<FileAgeShift> shifted;
    if (shift != 0) shifted.emplace(shift);
    QCOMPARE(MayBeInMemoryOnly(file, now), inMemory);
}

QTEST_APPLESS_MAIN(TestFileSyncs)
#include "tst_file_syncs.moc"
