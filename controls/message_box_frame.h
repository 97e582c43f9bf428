// SPDX-License-Identifier: GPL-3.0-or-later
// How every message box of the program is framed: the program's caption
// when it was given none, a close button but nothing to minimise or
// maximise, and at least as wide as its caption needs.
#pragma once

class QMessageBox;

void FrameMessageBox(QMessageBox& box);
