/*
 * Works out what a write would change by encoding the current data into a copy of the loaded
 * bytes, decoding that copy and comparing it with the decoded load. Two results outlive a call:
 * the decoded load, and the finished rows by field, reused while both values of a field stay the
 * same.
 */
#include "gui/changesview/ChangeRowsCache.h"

#include "core/savedata/SaveImage.h"

WriteChanges ChangeRowsCache::ChangesOf(const QByteArray& loadedImage, const SaveData& data,
                                        const SaveOptions& options) {
    // The same load shares its bytes with the copy kept here: any change would have detached
    // them. A new load, or other bytes, are decoded again.
    if (!decoded_ || loadedImage_.constData() != loadedImage.constData() ||
        loadedImage_.size() != loadedImage.size()) {
        // Holding this reference keeps the buffer allocated, so its address cannot pass to other
        // bytes and mislead the pointer comparison above.
        loadedImage_ = loadedImage;
        loaded_ = DecodeSaveImage(loadedImage);
        decoded_ = true;
        rows_.clear();
    }
    WriteChanges changes;
    QByteArray written = loadedImage;
    changes.result = EncodeSaveImage(written, data, options);
    // A refused write returns without rows but leaves rows_ intact for the next call that
    // succeeds.
    if (!changes.result.ok()) return changes;

    const std::vector<SaveFieldDifference> differences =
        DiffSaves(loaded_, DecodeSaveImage(written));
    std::map<Key, Entry> kept;
    changes.rows.reserve(differences.size());
    for (const SaveFieldDifference& difference : differences) {
        const SaveFieldKey& field = difference.key;
        const Key key{field.record, field.ship, field.name, field.index};
        auto known = rows_.find(key);
        if (known == rows_.end() || !(known->second.before == difference.before) ||
            !(known->second.after == difference.after)) {
            ChangeRow row = std::move(ChangeRows({difference}).front());
            known = rows_
                        .insert_or_assign(
                            key, Entry{difference.before, difference.after, std::move(row)})
                        .first;
        }
        changes.rows.push_back(known->second.row);
        // The entry moves over without copying its row; fields that no longer differ stay behind
        // in rows_ and are dropped by the assignment below.
        kept.insert(rows_.extract(known));
    }
    rows_ = std::move(kept);
    return changes;
}
