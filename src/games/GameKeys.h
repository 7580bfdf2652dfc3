// The keys a game understands, as virtual-key codes, and their translation from the Qt key
// codes the view receives.
#pragma once

constexpr unsigned VK_RETURN = 0x0D;  // also what a timer tick sends
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;

// The virtual-key code of a Qt::Key (as QKeyEvent::key() gives it): Return and the keypad's
// Enter are VK_RETURN; keys a game never looks at give 0.
unsigned GameKeyFromQtKey(int qtKey);
