#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <map>
#include <tuple>

#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveDiff.h"

// ChangesOfWrite for a view that asks again after every edit: the loaded bytes are decoded once,
// not on each call, and a field whose two values are those of the last call gets the same row
// again, its caption, control and value texts not worked out anew. Its answer is always exactly
// ChangesOfWrite's.
class ChangeRowsCache {
public:
    WriteChanges ChangesOf(const QByteArray& loadedImage, const SaveData& data,
                           const SaveOptions& options);

private:
    using Key = std::tuple<int, int, QLatin1String, int>;  // SaveFieldKey's parts
    struct Entry {
        SaveFieldValue before;
        SaveFieldValue after;
        ChangeRow row;
    };

    QByteArray loadedImage_;
    DecodedSave loaded_;
    bool decoded_ = false;
    std::map<Key, Entry> rows_;  // the rows of the last call, by field
};
