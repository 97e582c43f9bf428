// SPDX-License-Identifier: GPL-3.0-or-later
// What the USDA foods window asks of the program, answered from the open
// days: the active one eats, and all of them follow the personal foods.
#pragma once

#include <functional>
#include <memory>

#include "foods/usda_foods_host.h"

class CUsdaFoodsWindow;
class QWidget;

class CUsdaFoodsShell : public CUsdaFoodsHost {
public:
    // owner gives the window a lost food is told over.
    explicit CUsdaFoodsShell(std::function<QWidget*()> owner) : m_owner(std::move(owner)) {}

    std::string PersonalFoodPath() const override;
    void PersonalFoodsChanged() override;
    bool HasActiveDay() const override;
    bool EatServing(std::uint16_t food) override;

private:
    std::function<QWidget*()> m_owner;
};

// The USDA foods window over the program's table, its help the command's;
// throws std::runtime_error, with the message to show, when the table
// cannot be read.
std::unique_ptr<CUsdaFoodsWindow> MakeUsdaFoodsWindow(CUsdaFoodsHost& host, QWidget* parent = nullptr);
