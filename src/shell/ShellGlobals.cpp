#include "shell/ShellGlobals.h"

#include "plot/GraphEnvironment.h"

CGraphEnvironment theEnvironment;

double g_xFrom = -5.0;
double g_xTo = 5.0;
double g_yTop = 3.0;
double g_yBottom = -3.0;
int g_sampleCount = 0;
int g_decimals = 4;

void ResetViewSettings() {
    g_xFrom = -5.0;
    g_xTo = 5.0;
    g_yTop = 3.0;
    g_yBottom = -3.0;
    g_sampleCount = 0;
    g_decimals = 4;
}
