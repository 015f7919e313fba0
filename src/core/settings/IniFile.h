#pragma once

#include <QString>

// One value of an INI-style settings file, read or written one key at a time.
// Section, key and value are stored in UTF-8 (IniFile.cpp says why).

// The value of strKey in section strSection of strFileName, whole however long it is;
// strDefault when the file, the section or the key does not exist or cannot be read.
// A value stored between double quotes comes back without them.
QString GetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                   const QString& strDefault);

// Stores strKey=strValue in section strSection of strFileName, creating the file, the section
// or the key as needed, replacing an existing value and keeping every other line's content.
// The file is replaced as a whole (temporary file, then rename), so a failure leaves it as it
// was. Returns false when the file cannot be read or written, or when the text cannot be
// stored as one line (a line break or NUL anywhere, "=" in the key, "]" in the section,
// an empty key, blanks around the key or section name).
bool SetIniData(const QString& strFileName, const QString& strSection, const QString& strKey,
                const QString& strValue);
