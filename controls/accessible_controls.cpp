// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessible_controls.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

#include <utility>

#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "res/menus/menus.h"

namespace {

// Labels beside one another stand level with each other's middle.
bool OnLineOf(const QWidget& widget, const QWidget& other)
{
    // Edges count as inside. A widget from y 10 to 30 has its middle at 20, so a label from 15 to
    // 25 is on its line. The test is not symmetric: a tall label can span a short one's middle
    // without the reverse being true.
    const int middle = widget.geometry().center().y();
    return other.geometry().top() <= middle && middle <= other.geometry().bottom();
}

// The visible labels left of widget on its line, nearest first.
std::vector<QLabel*> LabelsLeftOf(const QWidget& widget)
{
    std::vector<QLabel*> labels;
    if (!widget.parentWidget())
        return labels;
    // Geometry is relative to the parent, so only siblings can be compared. isHidden() is true
    // only for labels hidden explicitly, so those of a dialog not yet shown still count.
    for (QLabel* label : widget.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label != &widget && !label->isHidden() && label->geometry().right() <= widget.geometry().left() &&
            OnLineOf(widget, *label))
            labels.push_back(label);
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() > b->x(); });
    return labels;
}

// "&Weight: " becomes "Weight": the blanks go before the colon is looked for, otherwise a trailing
// one would hide it.
QString Cleaned(QString caption)
{
    caption = caption.remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// A spin box of the number its dialog keeps, read as the dialog shows it;
// the results a step changes become its description, which is spoken.
class CAccessibleSpin : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit CAccessibleSpin(CSpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt takes the returned void pointer for the interface asked for. With several base
        // classes these lie at different addresses, so each cast must name the exact base.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            // The text the spin shows goes before the bare number; with neither text nor reader
            // the value is empty.
            if (const QString shown = Spin()->ShownText(); !shown.isEmpty())
                return shown;
            return Model().read ? QString::number(Model().read()) : QString();
        }
        // While there is an announcement it takes the place of the widget's ordinary description.
        if (kind == QAccessible::Description && !Spin()->Announcement().isEmpty())
            return Spin()->Announcement();
        return QAccessibleWidget::text(kind);
    }

    // Read only, as the text beside a spin box's arrows that cannot be typed in.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // end is exclusive: for "144", 1 to 3 gives "44".
    QString text(int start, int end) const override { return text(QAccessible::Value).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever the offset.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Without a reader the value is an invalid QVariant rather than 0, and the two limits below
    // follow the same rule.
    QVariant currentValue() const override { return Model().read ? QVariant(Model().read()) : QVariant(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!Model().write)
            return;
        // Must come before the write, which can change the dialog's labels; afterwards the old
        // texts are gone and no changed result could be told.
        Spin()->RememberShownTexts();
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
    // Stepping emits the spin's own signals instead of writing a value, so whatever is connected
    // to them does the work.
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
    // Holds because the constructor accepts nothing but a CSpinButton.
    CSpinButton* Spin() const { return static_cast<CSpinButton*>(widget()); }
    const CSpinValue& Model() const { return Spin()->Value(); }
};

class CAccessibleGraph : public QAccessibleWidget {
public:
    explicit CAccessibleGraph(CGraphControl* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* graph = static_cast<const CGraphControl*>(widget());
        // A name set on the widget wins over the chart's title; the base class then returns it.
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
    // A command may have several accelerators, kept in table order; one without any gives an empty
    // list, which the factory relies on.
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
        // The keys belong to pressing alone; other actions keep the bindings Qt reports.
        return name == pressAction() ? m_keys : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QStringList m_keys;
};

}  // namespace

// Takes in labels at every depth, hidden ones too, as visibility is judged at comparison time. The
// QPointer turns null if a label is deleted in between.
ShownTexts ReadShownTexts(const QWidget& dialog)
{
    ShownTexts texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts.emplace_back(label, label->text());
    return texts;
}

QString ChangedResults(const ShownTexts& before, const std::vector<QPointer<QLabel>>& except)
{
    QStringList results;
    for (const auto& [label, text] : before) {
        // The null test has to stay first, since the later ones use the label. A label that merely
        // became visible with its old text is not reported.
        if (!label || std::count(except.begin(), except.end(), label) || label->isHidden() || label->text() == text)
            continue;
        const std::vector<QLabel*> line = LabelsLeftOf(*label);
        // The list runs nearest first, so its last entry is the leftmost label, taken as the
        // caption. With "Weight:" at x 10, "about" at 80 and the result "120" at 130, this reads
        // "Weight 120".
        const QString caption = line.empty() ? QString() : Cleaned(line.back()->text());
        results << (caption.isEmpty() ? label->text() : caption + QLatin1Char(' ') + label->text());
    }
    return results.join(QStringLiteral(", "));
}

// The parent owns the label, so control needs its parent and its object name before this call.
// Being hidden, the label is also passed over by LabelsLeftOf and ChangedResults. The buddy link
// is what ties it to control.
void NameByLabel(QWidget& control, const QString& name)
{
    control.setAccessibleName(name);
    auto* label = new QLabel(name, control.parentWidget());
    label->setObjectName(QStringLiteral("caption of ") + control.objectName());
    label->hide();
    label->setBuddy(&control);
}

// Qt asks with the class name and then those of its base classes, so a null here lets the search
// go on. Qt owns the interface returned.
QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CSpinButton"))
        return new CAccessibleSpin(static_cast<CSpinButton*>(object));
    if (className == QLatin1String("CAnnouncer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String("CGraphControl"))
        return new CAccessibleGraph(static_cast<CGraphControl*>(object));
    if (className == QLatin1String("QToolButton")) {
        // Only buttons of a command with keys; the others stay Qt's own.
        auto* button = static_cast<QToolButton*>(object);
        const QAction* action = button->defaultAction();
        bool isCommand = false;
        // isCommand separates an action whose data is the number 0 from one whose data is no
        // number; a button without a default action stays false.
        const int command = action ? action->data().toInt(&isCommand) : 0;
        if (QStringList keys = isCommand ? KeysOf(command) : QStringList(); !keys.isEmpty())
            return new CAccessibleCommandButton(button, std::move(keys));
    }
    return nullptr;
}
