// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include <stdexcept>

#include "controls/body_units_choice.h"
#include "controls/text_room.h"
#include "controls/ui_text.h"
#include "res/dialogs/metric_templates.h"

namespace {

const figurel::res::DialogTemplate& TemplateOf(unsigned id, BodyUnits units)
{
    // Each system of units has its own set of templates, looked up by the same id.
    const figurel::res::DialogTemplate* dialog = units == BodyUnits::metric ? figurel::res::FindMetricDialogTemplate(id)
                                                                             : figurel::res::FindDialogTemplate(id);
    // Throwing here lets the result be a reference. The constructor calls this from its
    // initialiser list, so an unknown id means no dialog comes into being.
    if (!dialog)
        throw std::logic_error("no dialog template " + std::to_string(id));
    return *dialog;
}

}  // namespace

// The members are initialised in the order the class declares them, and each needs the one before:
// the units choose the template, and the template's font sets the dialog units. Keep that order in
// the header.
CDialog::CDialog(unsigned templateId, QWidget* parent)
    : QDialog(parent),
      m_bodyUnits(ChosenBodyUnits()),
      m_template(TemplateOf(templateId, m_bodyUnits)),
      m_units(DialogFont(m_template))
{
    // The same font that m_units was measured with, so that texts and the boxes made for them grow
    // together.
    setFont(DialogFont(m_template));
    ApplyDialogColours(*this);
    if (m_template.frame == figurel::res::DialogFrame::ThinBorder)
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (m_template.caption)
        setWindowTitle(DialogText(m_template.caption));

    m_items = BuildControls(*this, m_template, m_units);
    const QRect client = m_units.ToPixels(m_template.x, m_template.y, m_template.cx, m_template.cy);
    if (m_template.frame == figurel::res::DialogFrame::ThinBorder) {
        // The border lies outside the client area, as a window border does,
        // so controls that fill the dialog leave it visible.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(1, 1));
        // One pixel of border on each side: a client area of 200 by 100 makes a dialog of 202 by
        // 102.
        setFixedSize(client.size() + QSize(2, 2));
    } else {
        setFixedSize(client.size());
    }
    // The template's position counts from the parent's top left corner, or from the screen's
    // without a parent.
    const QPoint origin = parent ? parent->mapToGlobal(client.topLeft()) : client.topLeft();
    move(origin);

    // A template may lack this button. The handler is called through the lambda at the click, so a
    // derived class's OnOK runs.
    if (auto* ok = Item<QAbstractButton>(IDOK))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = Item<QAbstractButton>(IDCANCEL))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int CDialog::DoModal()
{
    InitDialog();
    // Any result other than IDOK counts as cancelled.
    return exec() == IDOK ? IDOK : IDCANCEL;
}

void CDialog::InitDialog()
{
    if (m_initialised)
        return;
    // Set before the call, so that an OnInitDialog that shows the dialog does not start itself
    // again.
    m_initialised = true;
    // Showing gives the first control the focus unless OnInitDialog chose one.
    OnInitDialog();
}

void CDialog::showEvent(QShowEvent* event)
{
    // Covers dialogs shown without DoModal; after DoModal it finds the work done.
    InitDialog();
    QDialog::showEvent(event);
}

void CDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_template.frame == figurel::res::DialogFrame::ThinBorder) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        // The outline of a rectangle reaches one pixel past its width and height, so it is drawn
        // one smaller to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QWidget* CDialog::GetDlgItem(int id) const
{
    // Controls whose template gives no id are not in the map and cannot be found here.
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    // An unknown id gives null, which fails every cast below, so the call does nothing.
    QWidget* item = GetDlgItem(id);
    if (auto* label = qobject_cast<QLabel*>(item)) {
        label->setText(text);
        ShrinkToFit(*label);
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(item))
        edit->setText(text);
}

QString CDialog::GetDlgItemText(int id) const
{
    QWidget* item = GetDlgItem(id);
    if (auto* label = qobject_cast<QLabel*>(item))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(item))
        return edit->text();
    // A drop-down list can be read here, but SetDlgItemText has no branch for it.
    if (auto* combo = qobject_cast<QComboBox*>(item))
        return combo->currentText();
    return {};
}

void CDialog::CenterWindow()
{
    QRect area;
    if (QWidget* owner = parentWidget())
        area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    // The frame includes the title bar, and move() places the frame's corner, so the window is
    // centred as a whole.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void CDialog::EndDialog(int result)
{
    // Not accept() or reject(): those are overridden to call OnOK and OnCancel, which by default
    // come back here and would never end.
    done(result);
}
