/*
 * Finds the first name that cannot be written back faithfully, checking the two player names and
 * then the ship slots in order. An unchanged name is judged by its bytes in the loaded image, a
 * changed one by its new text.
 */
#include "savedata/window/UnreadableNames.h"

#include <algorithm>

#include "savedata/SaveLayout.h"
#include "savedata/ShiftJisText.h"

namespace L = SaveLayout;

namespace {

// ICU's code page 932 converter decodes a byte sequence it cannot read as U+001A.
constexpr QChar SubstitutionCharacter(u'\u001A');

// Whether the text decoded from the field at offset encodes to the same bytes again.
bool FieldRoundTrips(const QByteArray& image, int offset, int width) {
    // Both bounds are held inside the image, since sliced must not run past its end. With 100
    // bytes and a width of 20, offset 90 gives the last 10 bytes and offset 120 an empty view.
    QByteArrayView field =
        QByteArrayView(image).sliced(std::min<qsizetype>(offset, image.size()),
                                     std::clamp<qsizetype>(image.size() - offset, 0, width));
    // Bytes after the zero are not decoded, so leaving them in would make the comparison below
    // fail for a good name.
    if (const qsizetype end = field.indexOf('\0'); end >= 0) field = field.first(end);
    const std::optional<QByteArray> again = EncodeShiftJis(DecodeShiftJisField(field));
    return again && *again == field;
}

bool Writable(const QString& read, bool readRoundTrips, const QString& written) {
    // Unchanged text needs the byte result, because bytes the converter dropped leave no mark in
    // the text.
    if (written == read) return readRoundTrips;
    return !written.contains(SubstitutionCharacter);
}

}  // namespace

std::optional<QString> UnreadableNameField(const QByteArray& loadedImage, const SaveData& loaded,
                                           const SaveData& toWrite) {
    if (!Writable(loaded.FirstName,
                  FieldRoundTrips(loadedImage, L::FirstName.offset, L::FirstName.width),
                  toWrite.FirstName))
        return QStringLiteral("FirstName");
    if (!Writable(loaded.FamilyName,
                  FieldRoundTrips(loadedImage, L::FamilyName.offset, L::FamilyName.width),
                  toWrite.FamilyName))
        return QStringLiteral("FamilyName");
    for (int j = 0; j < ShipSlotCount; ++j) {
        const ShipSlot& ship = toWrite.Ships[j];
        if (ship.Hull == HullNone) continue;
        const int record = loaded.Ships[j].RecordIndex;
        if (record < 0 || record >= L::ShipRecordCount) continue;  // the writer refuses it
        // The name is found through the slot's loaded record index, not through j: slot 0 with
        // index 3 reads the fourth record.
        const int offset = L::ShipTable.at(record) + L::ShipRecord::Name.offset;
        if (!Writable(loaded.Ships[j].Name,
                      FieldRoundTrips(loadedImage, offset, L::ShipRecord::Name.width), ship.Name))
            return QStringLiteral("Ships[%1].Name").arg(j);
    }
    return std::nullopt;
}
