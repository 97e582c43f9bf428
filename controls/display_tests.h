// SPDX-License-Identifier: GPL-3.0-or-later
// Questions about the screen that layouts ask when they build themselves.
#pragma once

// One bit per pixel.
bool IsMonochromeDisplay();
// Under 480 pixels high.
bool IsLowResolutionDisplay();
// Over 600 pixels high.
bool IsHighResolutionDisplay();
