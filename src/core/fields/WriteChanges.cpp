/*
 * Previews a write by encoding into a copy of the loaded image and turning the differences between
 * the two into captioned rows.
 */
#include "core/fields/WriteChanges.h"

#include "core/fields/FieldCaptions.h"
#include "core/fields/FieldValueText.h"
#include "core/savedata/SaveImage.h"

std::vector<ChangeRow> ChangeRows(const std::vector<SaveFieldDifference>& differences) {
    std::vector<ChangeRow> rows;
    rows.reserve(differences.size());
    for (const SaveFieldDifference& difference : differences) {
        // place is a local copy, so its strings can be moved into the row.
        FieldPlace place = PlaceOfField(difference.key);
        rows.push_back({difference.key, std::move(place.caption), std::move(place.control),
                        FieldValueText(difference.key, difference.before),
                        FieldValueText(difference.key, difference.after)});
    }
    return rows;
}

WriteChanges ChangesOfWrite(const QByteArray& loadedImage, const SaveData& data,
                            const SaveOptions& options) {
    WriteChanges changes;
    // The encoder changes its argument; loadedImage must stay as it was to be compared with
    // afterwards.
    QByteArray written = loadedImage;
    changes.result = EncodeSaveImage(written, data, options);
    if (changes.result.ok()) changes.rows = ChangeRows(DiffSaveImages(loadedImage, written));
    return changes;
}
