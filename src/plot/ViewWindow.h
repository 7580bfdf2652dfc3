// What the environment needs to know of the window it paints: whether it is shown at all.
#pragma once

class IViewWindow {
public:
    virtual ~IViewWindow() = default;
    virtual bool IsWindowVisible() const = 0;
};
