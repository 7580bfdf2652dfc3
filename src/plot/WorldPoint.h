// A point in world coordinates; z is used by 3D curves only.
#pragma once

struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
