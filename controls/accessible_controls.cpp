// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessible_controls.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include <utility>

#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "res/menus/menus.h"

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

// The keys the accelerator table binds to the command, in the desktop's notation.
QStringList KeysOf(int command)
{
    QStringList keys;
    for (const figurel::res::Accelerator& accelerator : figurel::res::Accelerators())
        if (accelerator.command == command)
            keys << QKeySequence(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText)
                        .toString(QKeySequence::NativeText);
    return keys;
}

// A toolbar button of a command: read by its name, with the command's keys
// as its key binding rather than in its name.
class CAccessibleCommandButton : public QAccessibleWidget {
public:
    CAccessibleCommandButton(QToolButton* button, QStringList keys)
        : QAccessibleWidget(button, QAccessible::Button), m_keys(std::move(keys))
    {
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<QToolButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? m_keys : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QStringList m_keys;
};

}  // namespace

QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CSpinButton"))
        return new CAccessibleSpin(static_cast<CSpinButton*>(object));
    if (className == QLatin1String("CGraphControl"))
        return new CAccessibleGraph(static_cast<CGraphControl*>(object));
    if (className == QLatin1String("QToolButton")) {
        // Only buttons of a command with keys; the others stay Qt's own.
        auto* button = static_cast<QToolButton*>(object);
        const QAction* action = button->defaultAction();
        bool isCommand = false;
        const int command = action ? action->data().toInt(&isCommand) : 0;
        if (QStringList keys = isCommand ? KeysOf(command) : QStringList(); !keys.isEmpty())
            return new CAccessibleCommandButton(button, std::move(keys));
    }
    return nullptr;
}
