#pragma once

#include <QStringList>
#include <QTextStream>

// `navarune-cli lists [NAME]`: every code list, or the one named, as JSON.
// names: the arguments after "lists". Returns the exit status.
int RunListsCommand(const QStringList& names, QTextStream& out, QTextStream& err);
