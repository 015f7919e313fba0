#pragma once

#include <QDir>
#include <QString>

// The folder the file dialog starts in: the stored save path with every "/SAVEDATA.CDS" removed
// (exact letter case), and every "\SAVEDATA.CDS" too where the platform's separator is "\";
// the program's folder when no save path is stored. A save in the root folder gives the root
// rather than an empty text.
QString DialogStartFolder(const QString& savePath, const QString& programFolder,
                          QChar separator = QDir::separator());
