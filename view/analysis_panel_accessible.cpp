// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/analysis_panel_accessible.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "controls/accessible_controls.h"
#include "controls/announcer.h"
#include "controls/ui_text.h"
#include "data/rda_bands.h"
#include "res/strings/string_ids.h"
#include "view/analysis_panel.h"
#include "view/analysis_panel_focus.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

namespace {

// Presents the painted analysis panel, and the day view around it, to assistive tools as a tree of
// accessible objects. Qt asks the factory near the end for an interface by class name; the table
// it returns for the panel builds its heads and cells at once, registers them with Qt and deletes
// them with itself. Cells work out text and place anew from the view's state and the shared
// layout, so a new figure needs no refresh here, just a notice. Installation must come before Qt
// first makes an interface for these widgets, because Qt keeps the one it made.
class CAccessiblePanel;

QString BandWords(IntakeBand band)
{
    using namespace figurel::strings;
    switch (band) {
    case IntakeBand::kUnder:
        return UiText(kBandUnder);
    case IntakeBand::kWithin:
        return UiText(kBandWithin);
    case IntakeBand::kALittleOver:
        return UiText(kBandALittleOver);
    case IntakeBand::kOver:
        return UiText(kBandOver);
    }
    // Reached by a value outside the four bands, which then has no words. The switch has no
    // default, so a compiler can warn when a band is added.
    return {};
}

// Maps a rectangle from the widget's coordinates to the screen's by moving its corner and keeping
// its size: (10, 20) in a widget whose origin is at (300, 200) on screen becomes (310, 220).
// Without a widget the result is an empty rectangle.
QRect OnScreen(const QWidget* widget, const QRect& rect)
{
    return widget ? QRect(widget->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

QString HeadText(int column) { return PanelColumnHead(column).trimmed(); }

QString BarText(const CPanelState& state, int row)
{
    QString text = PanelCellText(state, row, kBarColumn);
    // A row with no bar text gets no band either; it would otherwise read as a lone comma and a
    // band.
    if (text.isEmpty())
        return text;
    // The bar's colour says where the day stands; say it in words too.
    const auto i = static_cast<std::size_t>(row);
    return text + QStringLiteral(", ") + BandWords(IntakeBandOf(state.day[row], state.lower[i], state.upper[i]));
}

// What a change of the figures says at once: the energy row, as its cells read.
QString EnergySummary(const CPanelState& state)
{
    QStringList parts;
    // Runs over neighbouring column numbers, so the order of the column constants matters here. An
    // empty cell is left out together with its head, so no head is read without a figure.
    for (int column = kItemColumn; column <= kDayColumn; ++column)
        if (const QString value = PanelCellText(state, kEnergy, column); !value.isEmpty())
            parts << HeadText(column) + QLatin1Char(' ') + value;
    // The sentence ends up as the row's information text, a colon, the pairs of head and figure,
    // the unit, and the bar with its band in words.
    parts << PanelCellText(state, kEnergy, kUnitColumn) << BarText(state, kEnergy);
    return PanelCellText(state, kEnergy, kInformationColumn) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// What the panel holds, with nothing under it: read only, known by the panel.
class CAccessiblePanelPart : public QAccessibleInterface {
public:
    explicit CAccessiblePanelPart(CAccessiblePanel& panel) : m_panel(panel) {}

    bool isValid() const override;
    // No QObject stands behind a part, so its events are built from the interface itself and Qt
    // knows it by the id it was registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Heads use this state as it is; cells override it to add focus, selection and visibility.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

protected:
    // The panel deletes its parts in its own destructor, so the reference holds for as long as a
    // part lives.
    CAccessiblePanel& m_panel;
};

// A column's head as the panel paints it over the column.
class CAccessiblePanelHead : public CAccessiblePanelPart {
public:
    CAccessiblePanelHead(CAccessiblePanel& panel, int column) : CAccessiblePanelPart(panel), m_column(column) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? HeadText(m_column) : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

private:
    int m_column;
};

// A cell keeps its row and column for life and looks up the rest on each query. The one thing it
// remembers is the text it last reported.
class CAccessiblePanelCell : public CAccessiblePanelPart, public QAccessibleTableCellInterface {
public:
    CAccessiblePanelCell(CAccessiblePanel& panel, int row, int column)
        : CAccessiblePanelPart(panel), m_row(row), m_column(column)
    {
    }

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to be made before the pointer turns into void*: with two base classes the
        // table cell part lies at another address than the object, and a void* can't be adjusted
        // later.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // Tells assistive tools when the text differs from what they last read.
    void NotifyIfChanged()
    {
        const QString now = text(QAccessible::Name);
        if (now == m_told)
            return;
        // Stored before the event goes out, so that a call coming back in during the update finds
        // no difference and sends nothing more.
        m_told = now;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    int m_row;
    int m_column;
    // The text last sent with an event; reading the cell does not alter it. It starts empty, so
    // the first round reports the cells that have any text.
    QString m_told;
};

// The panel as a table of the texts drawn in it, over the stand-in that
// takes its keyboard focus; the current cell is focused while it has it.
class CAccessiblePanel : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CAccessiblePanel(CPanelFocus* panel) : QAccessibleWidget(panel, QAccessible::Table)
    {
        // In the order PanelHeadIndex and PanelCellIndex number them.
        for (int c = 0; c < kPanelColumnCount; ++c)
            Register(new CAccessiblePanelHead(*this, c));
        // Rows outside, columns inside: child() and the focus events find a cell by its number
        // alone, so another order here would make them name the wrong cell.
        for (int r = 0; r < kNutrientCount; ++r)
            for (int c = 0; c < kPanelColumnCount; ++c)
                m_cells.push_back(static_cast<CAccessiblePanelCell*>(Register(new CAccessiblePanelCell(*this, r, c))));
    }
    ~CAccessiblePanel() override
    {
        // Deleting by id also takes the interface out of Qt's own table of them; a plain delete
        // would leave a dangling entry there.
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    CPanelFocus* Panel() const { return static_cast<CPanelFocus*>(widget()); }
    // Null when the parent is not a CKesView; the callers test for that before they read the panel
    // state.
    const CKesView* View() const { return qobject_cast<const CKesView*>(widget()->parentWidget()); }

    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
    }
    int childCount() const override { return static_cast<int>(m_children.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto at = std::find(m_children.begin(), m_children.end(), child);
        return at == m_children.end() ? -1 : static_cast<int>(at - m_children.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Takes screen coordinates, as rect() of the parts gives them. While there is no layout
        // the rectangles are empty and nothing is hit.
        for (QAccessibleInterface* child : m_children)
            if (child->rect().contains(x, y))
                return child;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // The current cell counts as focused just while the widget has the keyboard focus; the
        // selection below is derived from the same test.
        return widget()->hasFocus() ? child(PanelCellIndex(Panel()->CurrentRow(), Panel()->CurrentColumn())) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Other types go to QAccessibleWidget, which offers interfaces of its own, such as
        // actions.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Both numbers are checked here because child() sees just the combined index: column
        // kPanelColumnCount of row 0 has the same index as column 0 of row 1, and would return
        // that cell.
        if (row < 0 || row >= kNutrientCount || column < 0 || column >= kPanelColumnCount)
            return nullptr;
        return child(PanelCellIndex(row, column));
    }
    // The column must be in range: kPanelColumnCount itself would give the first cell, not null.
    QAccessibleInterface* HeadAt(int column) const { return child(PanelHeadIndex(column)); }
    int columnCount() const override { return kPanelColumnCount; }
    int rowCount() const override { return kNutrientCount; }
    QString columnDescription(int column) const override { return HeadText(column); }
    QString rowDescription(int row) const override
    {
        const CKesView* view = View();
        return view ? PanelCellText(view->PanelState(), row, kInformationColumn) : QString();
    }
    int selectedCellCount() const override { return widget()->hasFocus() ? 1 : 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* current = focusChild())
            return {current};
        return {};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Tools can't set a selection: it follows the current cell, which CPanelFocus moves.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Row and column counts are constants, so the table never changes shape and there is nothing
    // to update.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    void NotifyChanges()
    {
        // Heads are left out, as their text does not depend on the panel state.
        for (CAccessiblePanelCell* cell : m_cells)
            cell->NotifyIfChanged();
    }

private:
    // Records the child under its next index and gives it to Qt, which keeps it until the
    // destructor deletes it by id.
    QAccessibleInterface* Register(QAccessibleInterface* child)
    {
        m_children.push_back(child);
        m_ids.push_back(QAccessible::registerAccessibleInterface(child));
        return child;
    }

    std::vector<QAccessibleInterface*> m_children;
    // The cells of m_children once more, under their own type, for NotifyChanges.
    std::vector<CAccessiblePanelCell*> m_cells;
    std::vector<QAccessible::Id> m_ids;
};

// These stand below CAccessiblePanel because they need its full definition. A part is valid for as
// long as its panel is.
bool CAccessiblePanelPart::isValid() const { return m_panel.isValid(); }
QWindow* CAccessiblePanelPart::window() const { return m_panel.window(); }
QAccessibleInterface* CAccessiblePanelPart::parent() const { return &m_panel; }

QRect CAccessiblePanelHead::rect() const
{
    const auto& layout = DayViewShared().layout;
    // The layout's columns are in the view's coordinates, so a head is mapped through the view; a
    // cell's CellRect is already in the panel's and is mapped through the panel.
    const QWidget* view = m_panel.Panel()->parentWidget();
    if (!layout)
        return {};
    const CEdges& column = layout->columns[static_cast<std::size_t>(m_column)];
    return OnScreen(view, QRect(column.left, column.top, column.right - column.left, layout->LH));
}

QAccessibleInterface* CAccessiblePanelCell::table() const { return &m_panel; }

QAccessible::State CAccessiblePanelCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.selectable = true;
    const CPanelFocus* panel = m_panel.Panel();
    const bool current = panel->CurrentRow() == m_row && panel->CurrentColumn() == m_column;
    state.focused = current && panel->hasFocus();
    // Selected means focused, so at most one cell is selected, in step with selectedCellCount().
    state.selected = state.focused;
    state.invisible = !panel->isVisible();
    return state;
}

QList<QAccessibleInterface*> CAccessiblePanelCell::columnHeaderCells() const { return {m_panel.HeadAt(m_column)}; }

QList<QAccessibleInterface*> CAccessiblePanelCell::rowHeaderCells() const
{
    // This column's cell is what heads the row, so it has no row header itself.
    if (m_column == kInformationColumn)
        return {};
    return {m_panel.cellAt(m_row, kInformationColumn)};
}

QString CAccessiblePanelCell::text(QAccessible::Text kind) const
{
    const CKesView* view = m_panel.View();
    // Name and value give the same text; other kinds stay empty.
    if (!view || (kind != QAccessible::Name && kind != QAccessible::Value))
        return {};
    const CPanelState& state = view->PanelState();
    return m_column == kBarColumn ? BarText(state, m_row) : PanelCellText(state, m_row, m_column);
}

QRect CAccessiblePanelCell::rect() const
{
    return OnScreen(m_panel.Panel(), m_panel.Panel()->CellRect(m_row, m_column));
}

// The view's own controls, then the popup menu that is open over the view,
// which Qt leaves out of every tree as a window of its own.
class CAccessibleDayView : public QAccessibleWidget {
public:
    explicit CAccessibleDayView(CKesView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(OpenPopups().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        const QList<QMenu*> popups = OpenPopups();
        // Popups are numbered after the controls: with 20 controls and one open menu, index 20 is
        // the menu and 21 gives null.
        const qsizetype popup = index - controls;
        return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(popup)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Open popups are looked up first, so that this stays the inverse of child(). A closed
        // menu falls through to the ordinary search.
        if (auto* popup = child ? qobject_cast<QMenu*>(child->object()) : nullptr)
            if (const qsizetype at = OpenPopups().indexOf(popup); at >= 0)
                return QAccessibleWidget::childCount() + static_cast<int>(at);
        return QAccessibleWidget::indexOfChild(child);
    }

    // Looked up anew on each call, because menus open and close between calls. The visibility test
    // leaves out menus that exist but are not showing.
    QList<QMenu*> OpenPopups() const
    {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (menu->isVisible())
                open << menu;
        return open;
    }
};

// Qt calls this with the object's class name and then those of its base classes, until some
// factory returns an interface; null means "not mine". The names must match the classes exactly:
// after a rename the widget would quietly get a plain interface.
QAccessibleInterface* ViewAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CKesView"))
        return new CAccessibleDayView(static_cast<CKesView*>(object));
    if (className == QLatin1String("CPanelFocus"))
        return new CAccessiblePanel(static_cast<CPanelFocus*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // Qt asks the factory installed last first, so the view's is tried before that of the
    // controls.
    QAccessible::installFactory(ControlsAccessibleFactory);
    QAccessible::installFactory(ViewAccessibleFactory);
}

void NotifyPanelChanged(CPanelFocus& panel, CAnnouncer& announcer)
{
    const auto* view = qobject_cast<const CKesView*>(panel.parentWidget());
    if (!view)
        return;
    // With the focus in the panel its current cell says the change itself.
    if (!panel.hasFocus())
        announcer.Say(EnergySummary(view->PanelState()));
    // Past this point the work is for a running assistive tool alone; without one the query below
    // would build the whole table for nobody. The announcement above does not depend on it.
    if (!QAccessible::isActive())
        return;
    // The query returns the existing table or has the factory make one. A new table has reported
    // nothing yet, so its cells with text all send an event.
    if (auto* table = dynamic_cast<CAccessiblePanel*>(QAccessible::queryAccessibleInterface(&panel)))
        table->NotifyChanges();
}
