// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/energy_chart_accessible.h"

#include <QAccessibleWidget>

#include "days/energy_chart_view.h"

namespace {

// Gives assistive tools the energy chart's figures as its description, read from the view when
// asked, and leaves the other texts to Qt's widget interface.
class CAccessibleEnergyChart : public QAccessibleWidget {
public:
    explicit CAccessibleEnergyChart(CEnergyChartView* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return EnergyChartText(static_cast<const CEnergyChartView*>(widget())->Chart());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* DaysAccessibleFactory(const QString& className, QObject* object)
{
    // The name is compared as text, so renaming the class means changing it here; nullptr leaves
    // other objects to other factories.
    if (className == QLatin1String("CEnergyChartView"))
        return new CAccessibleEnergyChart(static_cast<CEnergyChartView*>(object));
    return nullptr;
}

}  // namespace

void InstallDaysAccessibles()
{
    QAccessible::installFactory(DaysAccessibleFactory);
}
