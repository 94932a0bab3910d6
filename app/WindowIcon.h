#pragma once
// The program's icon, a British flag, in every size it is drawn at.

#include <QIcon>

QIcon BrevantaIcon();
