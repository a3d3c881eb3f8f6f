#pragma once
// The program's fonts: Arial where the system has it, else Liberation Sans,
// which has Arial's metrics, so captions keep the widths the layout was made for.
#include <QFont>

QFont arialFont(double points);
