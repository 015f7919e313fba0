#pragma once

#include <QByteArray>

#include "core/savedata/SaveData.h"
#include "core/savedata/SaveStatus.h"

// The save file format on an in-memory image of the whole file.

struct DecodedSave {
    SaveData data;
    SaveOptions options;
};

// Decodes every field the editor reads. Never fails: an image too short for a field decodes that
// field from zero bytes. CheckSaveImage says whether the result is a valid save.
DecodedSave DecodeSaveImage(const QByteArray& image);

// Ok, or why the image is not a save this editor can write: TooShort, BadRecordIndex, YearZero
// (checked in this order).
SaveStatus CheckSaveImage(const QByteArray& image);

// Stores data and options into the listed bytes of image; every other byte, and the length, stay
// as they were. Refuses, leaving image unchanged, when CheckSaveImage does not give Ok, when a
// slot's RecordIndex is outside 0 to 31, or when a written name cannot be stored (a character
// outside code page 932, a given or family name over 18 bytes). A ship name over 36 bytes is
// cut at a character boundary.
SaveResult EncodeSaveImage(QByteArray& image, const SaveData& data, const SaveOptions& options);
