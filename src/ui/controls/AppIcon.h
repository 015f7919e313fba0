#pragma once

#include <QIcon>

// The program's icon (resources/icon), in every size drawn.
QIcon NavaruneIcon();
