#include "controls/accessible_controls.h"

#include <QAccessibleWidget>

#include "controls/graph_control.h"
#include "controls/spin_button.h"

namespace {

class CAccessibleSpin : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CAccessibleSpin(CSpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Model().read ? QString::number(Model().read()) : QString();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Model().read ? QVariant(Model().read()) : QVariant(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!Model().write)
            return;
        Model().write(value.toInt());
        Spin()->NotifyValueChanged();
    }
    QVariant maximumValue() const override { return Model().read ? QVariant(Model().high) : QVariant(); }
    QVariant minimumValue() const override { return Model().read ? QVariant(Model().low) : QVariant(); }
    QVariant minimumStepSize() const override { return Model().step; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            emit Spin()->SpinUp();
        else if (name == decreaseAction())
            emit Spin()->SpinDown();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    CSpinButton* Spin() const { return static_cast<CSpinButton*>(widget()); }
    const CSpinValue& Model() const { return Spin()->Value(); }
};

class CAccessibleGraph : public QAccessibleWidget {
public:
    explicit CAccessibleGraph(CGraphControl* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* graph = static_cast<const CGraphControl*>(widget());
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return graph->Title().trimmed();
        if (kind == QAccessible::Description)
            return graph->DataText();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CSpinButton"))
        return new CAccessibleSpin(static_cast<CSpinButton*>(object));
    if (className == QLatin1String("CGraphControl"))
        return new CAccessibleGraph(static_cast<CGraphControl*>(object));
    return nullptr;
}
