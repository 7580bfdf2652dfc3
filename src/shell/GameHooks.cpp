/*
 * Keeps the game host in one file-local pointer; StopGame and GameKey do nothing without it, while
 * IsGameRunning asks the environment instead.
 */
#include "shell/GameHooks.h"

#include "plot/GraphEnvironment.h"
#include "shell/ShellGlobals.h"

namespace {

CGameHost* registeredHost = nullptr;

}  // namespace

void SetGameHost(CGameHost* host) {
    registeredHost = host;
}

void StopGame() {
    if (registeredHost != nullptr) {
        registeredHost->StopGame();
    }
}

bool IsGameRunning() {
    return theEnvironment.IsGameRunning();
}

CGameReply GameKey(unsigned vk) {
    if (registeredHost == nullptr) {
        return {};
    }
    return registeredHost->Key(vk);
}
