// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictures/graph_button_picture.h"

#include <QPainter>

#include "controls/graph_chart.h"

QPixmap CaloricGraphPicture()
{
    constexpr int kSize = 32;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);

    struct Bar {
        int left, top;
        int colour;  // index into the 16 colours
    };
    // The colours the caloric analysis charts give protein, carbohydrate
    // and fat, so the button looks like what it opens.
    constexpr Bar kBars[] = {{7, 14, 9}, {15, 5, 12}, {23, 19, 2}};
    constexpr int kBarWidth = 6, kBase = 27;
    painter.setPen(Qt::black);
    for (const Bar& bar : kBars) {
        const QRect rect(bar.left, bar.top, kBarWidth, kBase - bar.top);
        painter.fillRect(rect, PaletteColour(bar.colour));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.drawLine(4, 2, 4, kBase);              // the value axis
    painter.drawLine(4, kBase, kSize - 3, kBase);  // the base line
    return picture;
}
