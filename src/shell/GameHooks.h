// Where the shell meets the game: the main frame registers its game host here, and the view
// and the drawing commands reach it through these functions without knowing the frame.
#pragma once

#include "games/GameHost.h"

// The host that StopGame and GameKey use; nullptr while there is no main frame.
void SetGameHost(CGameHost* host);

// Stops the running game, if there is one, and kills its timer.
void StopGame();

// True while a game runs and draws the view: keys and mouse moves then belong to it.
bool IsGameRunning();

// Hands a key of the view (a virtual-key code) to the game. Not handled without a host or
// a running game.
CGameReply GameKey(unsigned vk);
