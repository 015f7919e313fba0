#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

// Synthetic save images for tests. The offsets here are written out by hand, apart from the
// editor's own offset table, so that a wrong entry in that table shows up as a failing test.
//
//   QByteArray image = SaveImageBuilder().fleet({3, 255, 0}).u8(17, 0x38).image();
//
// A fresh builder holds a valid save of 146,899 bytes: current year 1522, one ship (record 0,
// hull 2, named "Ares") in slot 0 and flagship 0, the other ship records named "Ship 1" to
// "Ship 31" without a hull (255), everyone else's bytes a fixed nonzero pattern,
// so that a write that touches the wrong byte changes something visible.
class SaveImageBuilder {
public:
    static constexpr int MinimumSize = 146899;
    static constexpr int ShipTable = 18850;
    static constexpr int ShipRecordSize = 93;
    static constexpr int FleetList = 18653;
    static constexpr int SponsorTable = 81296;
    static constexpr int SponsorRecordSize = 28;

    SaveImageBuilder();

    // Every byte random (fixed by seed), then made a valid save: a nonzero year and a fleet list
    // of distinct record indexes 0 to 31, each slot occupied or empty at random.
    static SaveImageBuilder Random(quint32 seed);

    static int ShipRecord(int index) { return ShipTable + ShipRecordSize * index; }
    static int SponsorRecord(int index) { return SponsorTable + SponsorRecordSize * index; }

    SaveImageBuilder& u8(int offset, int value);
    SaveImageBuilder& i16(int offset, int value);  // little-endian, low 16 bits of value
    SaveImageBuilder& i32(int offset, qint32 value);
    SaveImageBuilder& bytes(int offset, const QByteArray& bytes);
    SaveImageBuilder& fill(int offset, int count, int value);
    // Shift-JIS bytes of text and one zero byte after them.
    SaveImageBuilder& text(int offset, const QString& text);
    // Fleet-list entries from slot 0 on (255 = empty); slots not given become empty. A listed
    // record whose hull byte is 255 gets hull 1, so that its slot holds a ship.
    SaveImageBuilder& fleet(std::initializer_list<int> recordIndexes);
    // Every sponsor's intimacy byte, or acquaintance byte, to one value.
    SaveImageBuilder& sponsorIntimacy(int value);
    SaveImageBuilder& sponsorAcquaintance(int value);
    SaveImageBuilder& year(int year) { return i16(21, year); }
    SaveImageBuilder& resize(int size);

    const QByteArray& image() const { return image_; }
    operator QByteArray() const { return image_; }

    // Writes the image to path; fails the running test when it cannot.
    bool writeTo(const QString& path) const;

private:
    QByteArray image_;
};

// The Shift-JIS bytes of text, for expectations; fails the running test if text has no such form.
QByteArray ShiftJis(const QString& text);

// Writes bytes to path, replacing its contents; fails the running test when it cannot.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// The image of a file on disk (empty when it cannot be read).
QByteArray ReadFileBytes(const QString& path);
