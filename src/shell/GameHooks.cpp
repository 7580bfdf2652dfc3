#include "shell/GameHooks.h"

void StopGame() {}

bool IsGameRunning() {
    return false;
}
