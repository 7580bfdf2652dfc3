/*
 * Defines the single graph environment and the six view globals with their start values.
 * CurrentViewSettings and ApplyViewSettings copy them to and from one CViewSettings, and
 * ResetViewSettings applies a default-constructed one.
 */
#include "shell/ShellGlobals.h"

#include "plot/GraphEnvironment.h"

CGraphEnvironment theEnvironment;

double g_xFrom = -5.0;
double g_xTo = 5.0;
double g_yTop = 3.0;
double g_yBottom = -3.0;
int g_sampleCount = 0;
int g_decimals = 4;

CViewSettings CurrentViewSettings() {
    return {g_xFrom, g_xTo, g_yTop, g_yBottom, g_sampleCount, g_decimals};
}

void ApplyViewSettings(const CViewSettings& settings) {
    g_xFrom = settings.xFrom;
    g_xTo = settings.xTo;
    g_yTop = settings.yTop;
    g_yBottom = settings.yBottom;
    g_sampleCount = settings.sampleCount;
    g_decimals = settings.decimals;
}

void ResetViewSettings() {
    ApplyViewSettings(CViewSettings{});
}
