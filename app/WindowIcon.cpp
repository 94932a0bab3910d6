/*
 * Gathers the program icon's six square PNG sizes from embedded resources.
 */
#include "WindowIcon.h"

QIcon BrevantaIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/brevanta-%1.png").arg(size), QSize(size, size));
    return icon;
}
