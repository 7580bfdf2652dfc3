// The program's one graph environment and the six view settings the keys and the settings
// dialog change and every paint hands to the environment.
#pragma once

#include "plot/ViewSettings.h"

class CGraphEnvironment;

extern CGraphEnvironment theEnvironment;

extern double g_xFrom;
extern double g_xTo;
extern double g_yTop;
extern double g_yBottom;
extern int g_sampleCount;
extern int g_decimals;

// The six settings as one value, and back.
CViewSettings CurrentViewSettings();
void ApplyViewSettings(const CViewSettings& settings);

// Puts the six settings back to their start values (x -5..5, y -3..3, automatic samples,
// 4 decimals); used at start-up and by tests.
void ResetViewSettings();
