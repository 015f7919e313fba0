#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/savedata/SaveDiff.h"
#include "core/savedata/SaveStatus.h"

// What 書込 would change: the rows of the changes view.

struct ChangeRow {
    SaveFieldKey field;  // which field; field.path() is its name in navarune-cli's messages
    QString caption;  // as the window shows it: "船舶情報２ / ３隻目 / 船体" (FieldCaptions.h)
    QString control;       // the objectName of the control showing it; empty when none does
    QString fileValue;     // the value the file holds, as the window shows it (FieldValueText.h)
    QString writtenValue;  // the value the write would store, likewise
};

// One row for each difference, in the same order.
std::vector<ChangeRow> ChangeRows(const std::vector<SaveFieldDifference>& differences);

struct WriteChanges {
    // EncodeSaveImage's answer: when it refuses (a name the file cannot hold, an image that is
    // not a save the editor can write), a write would store nothing, and rows is empty.
    SaveResult result;
    std::vector<ChangeRow> rows;
};

// Exactly what WriteSaveData(path, data, options) would store into a file that holds
// loadedImage: the values are encoded into a copy of the image as the write encodes them, and
// the fields of the copy, read back, are compared with those of the image. So the rows also show
// what the write itself does beyond the values given: ships moved up to close the fleet list,
// the version marker and the slave and tavern bytes set from the options, names cut to their
// field. Bytes the reader never reads are not fields and make no row.
WriteChanges ChangesOfWrite(const QByteArray& loadedImage, const SaveData& data,
                            const SaveOptions& options);
