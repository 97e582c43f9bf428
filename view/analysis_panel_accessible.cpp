// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/analysis_panel_accessible.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "controls/accessible_controls.h"
#include "controls/ui_text.h"
#include "data/rda_bands.h"
#include "res/strings/string_ids.h"
#include "view/analysis_panel.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

namespace {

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
    return {};
}

QRect CellRect(const CViewLayout& layout, int row, int column)
{
    switch (column) {
    case 0:
        return layout.LabelCell(row).ToRect();
    case 4:
        return layout.BarCell(row).ToRect();
    case 5:
        return layout.UnitCell(row).ToRect();
    default:
        return layout.ValueCell(column, row).ToRect();
    }
}

QRect OnScreen(const CKesView* view, const QRect& rect)
{
    return view ? QRect(view->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

class CAccessiblePanelCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CAccessiblePanelCell(CAccessiblePanel& panel, int row, int column) : m_panel(panel), m_row(row), m_column(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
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
        m_told = now;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    CAccessiblePanel& m_panel;
    int m_row;
    int m_column;
    QString m_told;
};

class CAccessiblePanel : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit CAccessiblePanel(CKesView* view) : m_view(view) {}
    ~CAccessiblePanel() override
    {
        for (QAccessible::Id id : m_cellIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    CKesView* View() const { return m_view; }

    bool isValid() const override { return !m_view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_view ? m_view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / kPanelColumnCount, index % kPanelColumnCount);
    }
    int childCount() const override { return kNutrientCount * kPanelColumnCount; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_cells.size(); ++i)
            if (m_cells[i] == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? UiText(figurel::strings::kNameAnalysisPanel) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const auto& layout = DayViewShared().layout;
        return layout ? OnScreen(m_view, layout->panelBackground.ToRect()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_view || !m_view->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= kNutrientCount || column < 0 || column >= kPanelColumnCount)
            return nullptr;
        auto* self = const_cast<CAccessiblePanel*>(this);
        if (m_cells.empty()) {
            for (int r = 0; r < kNutrientCount; ++r)
                for (int c = 0; c < kPanelColumnCount; ++c) {
                    auto* cell = new CAccessiblePanelCell(*self, r, c);
                    self->m_cells.push_back(cell);
                    self->m_cellIds.push_back(QAccessible::registerAccessibleInterface(cell));
                }
        }
        return m_cells[static_cast<std::size_t>(row * kPanelColumnCount + column)];
    }
    int columnCount() const override { return kPanelColumnCount; }
    int rowCount() const override { return kNutrientCount; }
    QString columnDescription(int column) const override { return PanelColumnHead(column); }
    QString rowDescription(int row) const override
    {
        return m_view ? PanelCellText(m_view->PanelState(), row, 0) : QString();
    }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    void NotifyChanges()
    {
        for (CAccessiblePanelCell* cell : m_cells)
            cell->NotifyIfChanged();
    }

private:
    QPointer<CKesView> m_view;
    std::vector<CAccessiblePanelCell*> m_cells;
    std::vector<QAccessible::Id> m_cellIds;
};

bool CAccessiblePanelCell::isValid() const { return m_panel.isValid(); }
QWindow* CAccessiblePanelCell::window() const { return m_panel.window(); }
QAccessibleInterface* CAccessiblePanelCell::parent() const { return &m_panel; }
QAccessibleInterface* CAccessiblePanelCell::table() const { return &m_panel; }

QString CAccessiblePanelCell::text(QAccessible::Text kind) const
{
    const CKesView* view = m_panel.View();
    if (!view || (kind != QAccessible::Name && kind != QAccessible::Value))
        return {};
    const CPanelState& state = view->PanelState();
    QString text = PanelCellText(state, m_row, m_column);
    if (m_column == kBarColumn && !text.isEmpty()) {
        // The bar's colour says where the day stands; say it in words too.
        const auto i = static_cast<std::size_t>(m_row);
        text += QStringLiteral(", ") + BandWords(IntakeBandOf(state.day[m_row], state.lower[i], state.upper[i]));
    }
    return text;
}

QRect CAccessiblePanelCell::rect() const
{
    const auto& layout = DayViewShared().layout;
    return layout ? OnScreen(m_panel.View(), CellRect(*layout, m_row, m_column)) : QRect();
}

// The view's own controls, then the panel, then the popup menu that is open
// over the view, which Qt leaves out of every tree as a window of its own.
class CAccessibleDayView : public QAccessibleWidget {
public:
    explicit CAccessibleDayView(CKesView* view) : QAccessibleWidget(view, QAccessible::Pane) {}
    ~CAccessibleDayView() override
    {
        if (m_panelId)
            QAccessible::deleteAccessibleInterface(m_panelId);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1 + static_cast<int>(OpenPopups().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        if (index == controls)
            return Panel();
        const QList<QMenu*> popups = OpenPopups();
        const qsizetype popup = index - controls - 1;
        return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(popup)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (child && child == m_panel)
            return controls;
        if (auto* popup = child ? qobject_cast<QMenu*>(child->object()) : nullptr)
            if (const qsizetype at = OpenPopups().indexOf(popup); at >= 0)
                return controls + 1 + static_cast<int>(at);
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y))
            return control;
        return Panel()->rect().contains(x, y) ? Panel() : nullptr;
    }

    QList<QMenu*> OpenPopups() const
    {
        QList<QMenu*> open;
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (menu->isVisible())
                open << menu;
        return open;
    }

    CAccessiblePanel* Panel() const
    {
        if (!m_panel) {
            auto* self = const_cast<CAccessibleDayView*>(this);
            self->m_panel = new CAccessiblePanel(static_cast<CKesView*>(widget()));
            self->m_panelId = QAccessible::registerAccessibleInterface(m_panel);
        }
        return m_panel;
    }

private:
    CAccessiblePanel* m_panel = nullptr;
    QAccessible::Id m_panelId = 0;
};

QAccessibleInterface* ViewAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CKesView"))
        return new CAccessibleDayView(static_cast<CKesView*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(ControlsAccessibleFactory);
    QAccessible::installFactory(ViewAccessibleFactory);
}

void NotifyPanelChanged(CKesView& view)
{
    if (!QAccessible::isActive())
        return;
    if (auto* day = dynamic_cast<CAccessibleDayView*>(QAccessible::queryAccessibleInterface(&view)))
        day->Panel()->NotifyChanges();
}
