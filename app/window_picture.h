// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a window as the user sees it: the window with the dialogs
// and the banner over it.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

QImage PictureOfWindow(QWidget& window);
// Saves it as PNG; false when that failed.
bool SavePictureOfWindow(QWidget& window, const QString& path);
