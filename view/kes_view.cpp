// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/kes_view.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

#include "controls/dialog_builder.h"
#include "controls/display_tests.h"
#include "controls/ui_text.h"
#include "data/archive.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/menus/commands.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "view/bitmap_button.h"
#include "view/day_view_shell.h"
#include "view/row_list_box.h"

namespace {

constexpr int kIconSize = 32;

// From the view's client rectangle and the screen font.
CViewLayout ComputeLayout(const QWidget& view)
{
    const QFontMetrics metrics(view.font());
    CViewLayoutInput input;
    input.client = {0, 0, view.width(), view.height()};
    input.charWidth = CDialogUnits(view.font()).BaseWidth();
    input.lineHeight = metrics.height() + metrics.leading();
    input.iconWidth = kIconSize;
    input.iconHeight = kIconSize;
    input.lowResolution = IsLowResolutionDisplay();
    return CViewLayout::Compute(input);
}

// The frame may hold the view inside a widget of its own.
QMdiSubWindow* FrameOf(const QWidget& view)
{
    for (QWidget* holder = view.parentWidget(); holder; holder = holder->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(holder))
            return frame;
    return nullptr;
}

// The first view's frame is maximised before its size is taken, so the
// layout fits the largest the frame will be.
void MaximiseFrame(QWidget& view)
{
    QMdiSubWindow* frame = FrameOf(view);
    if (!frame)
        return;
    frame->showMaximized();
    if (QLayout* layout = frame->layout())
        layout->activate();
}

}  // namespace

CKesView::CKesView(CKesDoc& document, CDayViewShell& shell, QWidget* parent)
    : QWidget(parent), m_document(document), m_shell(shell), m_controls(CDayViewControls::Create(*this)),
      m_keys(m_controls.TabOrder()),
      m_background(ColourFromRef(ReadWindowColour(ProgramProfile())))
{
    // A click on the view's own area leaves the focus where it is; focus
    // given to the view itself goes on to "I Eat".
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetFatWarningLevel(static_cast<std::int16_t>(ReadSetting(ProgramProfile(), Setting::FatWarningLevel)));
    DayViewShared().openViews.push_back(this);
    // Clicking into a list of another day's window gives the focus straight
    // to the list; that day is the current one from then on.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            DayViewShared().currentView = this;
    });
    ConnectControls();
}

CKesView::~CKesView()
{
    // The controls go after this body; what they report while they go must
    // not reach a view that is no longer there.
    disconnect(m_focusWatch);
    for (QObject* child : children())
        child->disconnect(this);
    CDayViewShared& shared = DayViewShared();
    std::erase(shared.openViews, this);
    if (shared.currentView == this)
        shared.currentView = nullptr;
    m_document.Day().DeleteContents();
}

CKesView* CKesView::CurrentView()
{
    return DayViewShared().currentView;
}

QSize CKesView::LayoutSize()
{
    // The panel reaches the right and bottom of the rectangle the layout
    // was computed from.
    const std::optional<CViewLayout>& layout = DayViewShared().layout;
    return layout ? QSize(layout->panelBackground.right, layout->panelBackground.bottom) : QSize();
}

void CKesView::ConnectControls()
{
    const CDayViewControls& c = m_controls;
    connect(c.mealCombo, &QComboBox::activated, this, &CKesView::OnMealChanged);
    connect(c.groupCombo, &QComboBox::activated, this, &CKesView::ListGroupFoods);
    connect(c.mealList, &CRowListBox::SelectionChanged, this, &CKesView::OnMealFoodSelected);
    connect(c.foodList, &CRowListBox::RowDoubleClicked, this, &CKesView::OnIEat);
    connect(c.iEat, &QPushButton::clicked, this, &CKesView::OnIEat);
    connect(c.deleteButton, &QPushButton::clicked, this, &CKesView::OnDelete);
    connect(c.amountOk, &QPushButton::clicked, this, &CKesView::OnAmountOk);
    // Enter in the amount field does what "Amt. OK" does.
    connect(c.amount, &QLineEdit::returnPressed, this, &CKesView::OnAmountOk);
    for (CBitmapButton* fatWarning : {c.fatWarningNormal, c.fatWarningAlert})
        connect(fatWarning, &CBitmapButton::clicked, this, [this] { RunTool(figurel::res::ID_FAT_WARNING_LEVEL); });
    connect(c.foodGraph, &CBitmapButton::clicked, this, [this] { m_shell.ShowFoodItemAnalysis(m_itemValues, *window()); });
    connect(c.normalOrder, &CBitmapButton::clicked, this, [this] { OnGroupOrder(GroupOrder::kNormal); });
    connect(c.reverseOrder, &CBitmapButton::clicked, this, [this] { OnGroupOrder(GroupOrder::kReverse); });
    connect(c.globalSearch, &CBitmapButton::clicked, this, &CKesView::OnGlobalSearch);
    connect(c.localSearch, &CBitmapButton::clicked, this, &CKesView::OnLocalSearch);
    connect(c.sortAscending, &CBitmapButton::clicked, this, [this] { OnSortButton(SortDirection::kAscending); });
    connect(c.sortDescending, &CBitmapButton::clicked, this, [this] { OnSortButton(SortDirection::kDescending); });
    connect(c.foodList, &CRowListBox::SelectionChanged, this, &CKesView::OnFoodChosen);
}

// The day's window made the active one (from the Window menu, by Ctrl+Tab, or
// when the active day closes) gives the view the focus, which goes on to I Eat;
// a click into one of its controls that made it active leaves the focus there.
// The window, made active, may first give the focus back to the control that
// had it when the day was left (as it does when it maximises itself); so the
// focus is put last, when the window says it is active, after its own
// handlers of that change, which were connected when it was made.
void CKesView::FollowFrameActivation()
{
    QMdiSubWindow* frame = FrameOf(*this);
    if (!frame)
        return;
    connect(frame, &QMdiSubWindow::aboutToActivate, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        m_focusOnActivation = isAncestorOf(focus) ? focus : this;
    });
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!(now & Qt::WindowActive) || (before & Qt::WindowActive) || !m_focusOnActivation)
            return;
        m_focusOnActivation->setFocus(Qt::ActiveWindowFocusReason);
        m_focusOnActivation = nullptr;
    });
}

void CKesView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;

    FollowFrameActivation();
    CDayViewShared& shared = DayViewShared();
    if (!shared.layout) {
        MaximiseFrame(*this);
        shared.layout = ComputeLayout(*this);
    }
    m_controls.Place(*shared.layout);

    FillMealCombo();
    FillGroupCombo();
    ListGroupFoods();
    FillMealList();
    m_controls.iEat->setFocus();

    ChartLastFood();
    m_nCurMeal = 0;
    RedrawPanel();

    shared.referenceIntake = m_shell.AskFirstRunQuestions(*window());

    RedrawPanel();
    Notify(kNoSelectedItem);
}

// Until a food is chosen, the food graph charts the day's last one.
void CKesView::ChartLastFood()
{
    for (int meal = kMealCount - 1; meal >= 0; --meal) {
        const CMeal& foods = m_document.Meal(meal);
        if (!foods.IsEmpty()) {
            const CFood& last = foods[foods.GetSize() - 1];
            m_itemValues = CFood::GetValues(last.GetNumber(), last.GetAmount());
            return;
        }
    }
}

void CKesView::ShowMessage(unsigned stringId)
{
    ShowMessage(UiText(stringId));
}

void CKesView::ShowDayFull()
{
    ShowMessage(QString::fromStdString(
        FormatMessage1(UiText(figurel::strings::kDayFull).toStdString(), std::to_string(CArchive::kMaxFoods))));
}

void CKesView::ShowMessage(const QString& text)
{
    QMessageBox(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, this).exec();
}

void CKesView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
    const CDayViewShared& shared = DayViewShared();
    if (!m_initialised || !shared.layout)
        return;
    SyncPanelState();
    painter.setFont(font());
    PaintAnalysisPanel(painter, *shared.layout, m_panel);
}

void CKesView::focusInEvent(QFocusEvent*)
{
    DayViewShared().currentView = this;
    m_controls.iEat->setFocus();
}

void CKesView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnBackgroundClick(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        ShowServingPopup(event->position().toPoint());
    else
        QWidget::mousePressEvent(event);
}

// The right button already brought up the serving popup; no window around
// the view may bring up a menu of its own for the same click.
void CKesView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

// An arrow that a list, a drop-down list or an edit field leaves unused (Up on
// the first row) stays with it: only buttons pass the arrows on.
void CKesView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (plain) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Tab goes round the view's own controls, never out of the day's window.
bool CKesView::focusNextPrevChild(bool next)
{
    return m_keys.MoveFocus(next) || QWidget::focusNextPrevChild(next);
}
