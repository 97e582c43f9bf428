// The program's icon, drawn in code: a red apple on a weighing scale.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
