// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the day view's buttons, drawn by the program at their sizes:
// 30 x 30 (134-147), 29 x 23 (153-156, 162, 163), 29 x 21 (157-160).
#pragma once

#include <QPixmap>

enum ViewBitmap : int {
    kFatWarningNormal = 134,
    kFatWarningAlert = 135,
    kFatWarningNormalMono = 137,
    kFatWarningAlertMono = 138,
    kFoodGraphPicture = 139,
    kSortAscendingIdle = 140,
    kSortDescendingIdle = 141,
    kSortAscendingIdleHigh = 142,
    kSortDescendingIdleHigh = 143,
    kSortDescendingActive = 144,
    kSortAscendingActive = 145,
    kSortAscendingActiveHigh = 146,
    kSortDescendingActiveHigh = 147,
    kReverseOrderIdle = 153,
    kReverseOrderActive = 154,
    kNormalOrderIdle = 155,
    kNormalOrderActive = 156,
    kReverseOrderIdleLow = 157,
    kReverseOrderActiveLow = 158,
    kNormalOrderActiveLow = 159,
    kNormalOrderIdleLow = 160,
    kGlobalSearchPicture = 162,
    kLocalSearchPicture = 163,
};

// The picture with this number; a null pixmap for any other number.
QPixmap ViewBitmapPixmap(int id);
