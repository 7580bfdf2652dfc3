// The full redraw: every change of the picture ends with a request that the whole view be
// painted again. It only schedules the paint (asynchronously), never paints at once.
#pragma once

#include <functional>

class QWidget;

void RequestFullRedraw();

// The view that full redraws repaint; nullptr while there is none (then requests do nothing).
void SetFullRedrawTarget(QWidget* view);

// Called at every request, before the paint is scheduled: the view drops what it shows over
// the picture (the hover highlight), which a full redraw removes. nullptr removes it.
void SetFullRedrawListener(std::function<void()> listener);
