#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The first key given twice in one object of the JSON text, with its path
// ("SaveData.Money", "SaveData.Ships[2].Name"). Qt's parser keeps the last of such keys without
// a word, so the write command looks for them in the text first. Nothing for text without one,
// and for text that is not JSON (the caller's parser reports that).
std::optional<QString> FindDuplicateKey(QByteArrayView text);
