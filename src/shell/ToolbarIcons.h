// The toolbar's button images and the program's icon, drawn here in one flat style so they
// stay sharp at every size and device pixel ratio.
#pragma once

#include <QIcon>

// The image of command `id`'s toolbar button; a null icon for commands without one.
QIcon ToolbarIcon(int id);

// The window icon: a small graph with its axes and a curve.
QIcon ApplicationIcon();
