// Where the shell meets the game: stopping it after a drawing command, and asking whether it
// owns the view (then keys and mouse moves belong to it). There is no game yet, so these do
// nothing; the game host fills them in.
#pragma once

// Stops the running game, if there is one.
void StopGame();

// True while a game runs and draws the view.
bool IsGameRunning();
