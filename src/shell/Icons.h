// The program's icons: the toolbar's from the desktop's icon theme, with the program's own
// SVG drawings where the theme has none, and the one application icon (the installed SVG).
#pragma once

#include <QIcon>

// The image of command `id`'s toolbar button; a null icon for commands without one.
QIcon CommandIcon(int id);

QIcon ApplicationIcon();
