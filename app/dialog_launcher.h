// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one dialog by name, for trying the dialogs out from a shell:
// figurel --dialog NAME [--screenshot FILE.png]
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CDialog;

std::unique_ptr<CDialog> MakeDialogByName(const QString& name, QWidget* parent = nullptr);
// The windows that are no dialog, as the program opens them: the days
// overview over the current folder. nullptr for another name.
std::unique_ptr<QWidget> MakeWindowByName(const QString& name, QWidget* parent = nullptr);
QStringList DialogNames();

// The windows that stay open beside the days, which --dialog opens too.
inline constexpr char kUsdaFoodsName[] = "usda-foods";
// Every name --dialog takes: the dialogs, then the windows.
QStringList LaunchNames();
