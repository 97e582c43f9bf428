// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/message_box_frame.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

void FrameMessageBox(QMessageBox& box)
{
    // A message waits for an answer: nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // A box asked without a caption would show the bare program name.
    if (box.windowTitle().isEmpty())
        box.setWindowTitle(UiText(figurel::strings::kAppTitle));

    // Its caption is drawn by the window manager beside an icon and a close
    // button; a bold title font and room for those keep it whole. The box
    // sizes itself to its layout, so the width is asked for there.
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int captionWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + 4 * button;
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    layout->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), layout->rowCount(),
                    0, 1, layout->columnCount());
}
