// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a dialog's texts fit where they are drawn, and a desktop font of a
// given size to try them under.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class CDialog;

// The texts of the dialog's labels, buttons and group boxes that are wider
// or taller than their room, that run into another control, or that reach
// past the dialog; each told with where it is.
QStringList TextsThatDoNotFit(const QWidget& dialog);

// The desktop's font at that many points while it lives.
class DesktopFontSize {
public:
    explicit DesktopFontSize(int points);
    ~DesktopFontSize();
    DesktopFontSize(const DesktopFontSize&) = delete;
    DesktopFontSize& operator=(const DesktopFontSize&) = delete;

private:
    QFont m_before;
};

// The desktop font sizes the dialogs are tried at: every size from small to
// large.
inline constexpr int kSmallestDesktopFont = 8;
inline constexpr int kLargestDesktopFont = 16;

// A dialog as a test opens it, its figures filled in.
struct NamedDialog {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> open;
};

// Data rows "NAME at N pt": columns "dialog" (an index into dialogs) and
// "points", for every font size from the smallest to the largest.
void AddFontSizeRows(std::span<const NamedDialog> dialogs);
// Opens the dialog of the current row at the row's desktop font size and
// fails with every text that does not fit.
void VerifyTextsFitAtRowFont(std::span<const NamedDialog> dialogs);
