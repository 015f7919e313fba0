// The changes view's row cache against ChangesOfWrite itself: over random saves and runs of
// random edits (values set, set back, names the file cannot hold), and over new loads, of other
// bytes and of the same bytes again, every answer is ChangesOfWrite's, row for row.
#include <QRandomGenerator>
#include <QTest>

#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveImage.h"
#include "gui/changesview/ChangeRowsCache.h"
#include "support/SaveImageBuilder.h"

namespace {

// Every part of each row, one line a row.
QStringList Lines(const WriteChanges& changes) {
    QStringList lines{QString::number(int(changes.result.status))};
    for (const ChangeRow& row : changes.rows)
        lines.append(
            QStringList{row.field.path(), row.caption, row.control, row.fileValue, row.writtenValue}
                .join(QStringLiteral(" | ")));
    return lines;
}

// One edit as the window makes them, some of them undoing an earlier one.
void Edit(QRandomGenerator& random, SaveData& data, SaveOptions& options, const SaveData& loaded) {
    const int ship = random.bounded(ShipSlotCount);
    switch (random.bounded(7)) {
        case 0:
            data.Money = random.bounded(2) ? loaded.Money : qint32(random.bounded(100000));
            break;
        case 1:
            data.Ability[random.bounded(5)] = quint8(random.bounded(120));
            break;
        case 2:
            data.Ships[ship].Hull =
                random.bounded(2) ? loaded.Ships[ship].Hull : quint8(random.bounded(40));
            break;
        case 3:
            data.Ships[ship].Name = random.bounded(3) ? QStringLiteral("サン・ガブリエル")
                                                      : QStringLiteral("\U0001F600");
            break;
        case 4:
            options.TavernFix = !options.TavernFix;
            break;
        case 5:
            data.FirstName = random.bounded(2) ? loaded.FirstName : QStringLiteral("ジョアン");
            break;
        default:
            data = loaded;  // every edit undone
            break;
    }
}

}  // namespace

class TestChangeRowsCache : public QObject {
    Q_OBJECT

private slots:
    void answersAsChangesOfWrite_data();
    void answersAsChangesOfWrite();
};

void TestChangeRowsCache::answersAsChangesOfWrite_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed) QTest::addRow("seed %u", seed) << seed;
}

void TestChangeRowsCache::answersAsChangesOfWrite() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    ChangeRowsCache cache;
    for (int load = 0; load < 4; ++load) {
        // A new load: other bytes, or the same bytes read again (a new array of equal size).
        const QByteArray image = load == 2 ? QByteArray(SaveImageBuilder::Random(seed + 1))
                                           : QByteArray(SaveImageBuilder::Random(seed + load));
        const DecodedSave loaded = DecodeSaveImage(image);
        SaveData data = loaded.data;
        SaveOptions options = loaded.options;
        for (int step = 0; step < 40; ++step) {
            Edit(random, data, options, loaded.data);
            QCOMPARE(Lines(cache.ChangesOf(image, data, options)),
                     Lines(ChangesOfWrite(image, data, options)));
        }
    }
}

QTEST_GUILESS_MAIN(TestChangeRowsCache)
#include "tst_change_rows_cache.moc"
