/*
 * Keeps one save image as a byte array and changes it at fixed offsets. The constructor lays down
 * a pattern and then writes the fields of a valid save over it, so later calls override earlier
 * ones. Every setter ends in a write to the array and returns the builder, so calls can be
 * chained. The free functions at the end move images to and from disk and convert text.
 */
#include "support/SaveImageBuilder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "core/savedata/CodePage932.h"

SaveImageBuilder::SaveImageBuilder() : image_(MinimumSize, '\0') {
    // Values run from 1 to 251, so the pattern holds neither 0 nor 255: offset 0 gets 12 and
    // offset 1 gets 49.
    for (int i = 0; i < image_.size(); ++i) image_[i] = static_cast<char>((i * 37 + 11) % 251 + 1);
    u8(17, 0x39).year(1522).u8(25, 5).u8(26, 1);
    text(95, QStringLiteral("Joao")).text(114, QStringLiteral("Franco"));
    for (int post = 0; post < 4; ++post) i16(165 + 2 * post, 0xFFFF);   // no subordinates
    for (int slot = 0; slot < 16; ++slot) i16(175 + 2 * slot, 0xFFFF);  // no possessions
    u8(173, 255);                                                       // single
    fleet({0}).u8(18649, 0);
    for (int k = 0; k < 32; ++k)
        text(ShipRecord(k), QStringLiteral("Ship %1").arg(k)).u8(ShipRecord(k) + 37, 255);
    // Must follow the loop, which gives every record hull 255; slot 0 would otherwise list a
    // record without a hull.
    text(ShipRecord(0), QStringLiteral("Ares")).u8(ShipRecord(0) + 37, 2);
    i16(80156, 123).i16(80182, 123);                  // the tavern bug as the game leaves it
    i16(146797, 0xFFFF).u8(146852, 0).u8(146756, 0);  // slaves neither discovered nor reported
}

SaveImageBuilder SaveImageBuilder::Random(quint32 seed) {
    QRandomGenerator random(seed);
    SaveImageBuilder builder;
    for (char& byte : builder.image_) byte = static_cast<char>(random.bounded(256));
    std::vector<int> records(32);
    std::iota(records.begin(), records.end(), 0);
    std::shuffle(records.begin(), records.end(), random);
    for (int slot = 0; slot < 8; ++slot) {
        const bool occupied = random.bounded(3) != 0;
        // Taking entries from a shuffled list of 0 to 31 keeps the occupied slots distinct. About
        // two slots in three are occupied.
        builder.u8(FleetList + 2 * slot, occupied ? records[slot] : 255);
    }
    // The range is 1 to 32767, so the year is never zero and stays positive as a signed 16-bit
    // number.
    builder.year(1 + static_cast<int>(random.bounded(32767)));
    return builder;
}

SaveImageBuilder& SaveImageBuilder::u8(int offset, int value) {
    image_[offset] = static_cast<char>(value);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::i16(int offset, int value) {
    // The low byte goes first: 1522 is 0x05F2 and is stored as F2 05.
    return u8(offset, value & 0xFF).u8(offset + 1, (value >> 8) & 0xFF);
}

SaveImageBuilder& SaveImageBuilder::i32(int offset, qint32 value) {
    // Shifting the unsigned form gives plain bytes for negative values too: -2 becomes FE FF FF
    // FF.
    const quint32 bits = static_cast<quint32>(value);
    for (int b = 0; b < 4; ++b) u8(offset + b, (bits >> (8 * b)) & 0xFF);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::bytes(int offset, const QByteArray& bytes) {
    image_.replace(offset, bytes.size(), bytes);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::fill(int offset, int count, int value) {
    for (int i = 0; i < count; ++i) u8(offset + i, value);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::text(int offset, const QString& text) {
    // Bytes after the zero keep their old content: "Ares" written over "Ship 0" leaves the old "0"
    // behind its terminator.
    return bytes(offset, ShiftJis(text) + '\0');
}

SaveImageBuilder& SaveImageBuilder::fleet(std::initializer_list<int> recordIndexes) {
    for (int slot = 0; slot < 8; ++slot) {
        const int entry = slot < int(recordIndexes.size()) ? recordIndexes.begin()[slot] : 255;
        u8(FleetList + 2 * slot, entry).u8(FleetList + 2 * slot + 1, entry == 255 ? 255 : 0);
        // The cast is needed because char may be signed, and 255 would then read as -1. Entries
        // from 32 up, 255 among them, name no record and are skipped. For record 5 the hull byte
        // is at 18850 + 5 * 93 + 37 = 19352.
        if (entry < 32 && static_cast<quint8>(image_[ShipRecord(entry) + 37]) == 255)
            u8(ShipRecord(entry) + 37, 1);
    }
    return *this;
}

SaveImageBuilder& SaveImageBuilder::sponsorIntimacy(int value) {
    for (int i = 0; i < 81; ++i) u8(SponsorRecord(i), value);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::sponsorAcquaintance(int value) {
    for (int i = 0; i < 81; ++i) u8(SponsorRecord(i) + 9, value);
    return *this;
}

SaveImageBuilder& SaveImageBuilder::resize(int size) {
    // Growing adds bytes of 0x5A, and shrinking cuts the end off.
    image_.resize(size, '\x5A');
    return *this;
}

bool SaveImageBuilder::writeTo(const QString& path) const { return WriteFileBytes(path, image_); }

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush belongs to the check, since write may only fill a buffer and a disk error can
    // first show when it is emptied.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size() && file.flush();
    if (!written) QTest::qFail(qPrintable("cannot write test file " + path), __FILE__, __LINE__);
    return written;
}

// Through the program's own converter, which tst_code_page_932 holds to fixed bytes on every
// system (Qt for Windows has no code page 932 of its own).
QByteArray ShiftJis(const QString& text) {
    const std::optional<QByteArray> bytes = EncodeCodePage932(text);
    // qFail records the failure but does not leave the function, so an empty array is returned and
    // the caller runs on.
    if (!bytes) QTest::qFail(qPrintable("no Shift-JIS form: " + text), __FILE__, __LINE__);
    return bytes.value_or(QByteArray());
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
