/*
 * Maps the Qt keys a game reacts to onto virtual-key codes. Return and the keypad's Enter both
 * give VK_RETURN.
 */
#include "games/GameKeys.h"

#include <QtCore/qnamespace.h>

unsigned GameKeyFromQtKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        // 0 matches no case in the game's key switch, so the key changes nothing.
        default:
            return 0;
    }
}
