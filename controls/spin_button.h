// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of arrow buttons that tells its dialog to step a value up or down.
// It holds no value: the dialog keeps the number and its bounds.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>
#include <string_view>

#include "controls/accessible_controls.h"

// The number a spin steps, as its dialog keeps it, for assistive tools.
struct CSpinValue {
    std::function<int()> read;
    std::function<void(int)> write;  // brings the number within low..high and tells the dialog
    int low = 0;
    int high = 0;
    int step = 1;
};

class CSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent = nullptr);

    // "Delay" (ms before and between repeats while held), "SpinOrientation"
    // (0 up/down arrows, 1 left/right), "ForeColor" (arrow colour,
    // 0x00BBGGRR), "BorderThickness" and "TdThickness" (outline and bevel
    // widths in pixels). Other names are ignored.
    void SetProperty(std::string_view name, int value);
    // The colour its dialog gives it when the dialog is created.
    void SetInitialColour(const QColor& colour) { m_foreColour = colour; update(); }

    int Delay() const { return m_delay; }
    int Orientation() const { return m_orientation; }
    QColor ForeColour() const { return m_foreColour; }
    int BorderThickness() const { return m_borderThickness; }
    int BevelThickness() const { return m_bevelThickness; }

    QSize sizeHint() const override { return {24, 24}; }

    // The dialog tells the spin what it steps; without it the spin reports no value.
    void SetValue(CSpinValue value) { m_value = std::move(value); }
    const CSpinValue& Value() const { return m_value; }
    // Tells assistive tools that the number changed, and what else the
    // dialog now shows because of it.
    void NotifyValueChanged();
    // The labels that show the number, as the dialog writes it ("5'7\"", "30 %.").
    void SetShownTexts(std::vector<QPointer<QLabel>> shown) { m_shown = std::move(shown); }
    // The number as the dialog shows it; empty when it shows none.
    QString ShownText() const;
    // Notes what the dialog shows before the number changes.
    void RememberShownTexts();
    // The results the last change brought, as assistive tools read them.
    const QString& Announcement() const { return m_announcement; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Half { none, down, up };

    Half HalfAt(const QPoint& point) const;
    QRect HalfRect(Half half) const;
    void Fire(Half half);
    void Repeat();
    void Release();

    int m_delay = 250;
    int m_orientation = 0;
    QColor m_foreColour = Qt::black;
    int m_borderThickness = 1;
    int m_bevelThickness = 2;
    Half m_pressed = Half::none;
    bool m_pointerOnPressed = false;
    QTimer m_repeat;
    CSpinValue m_value;
    std::vector<QPointer<QLabel>> m_shown;
    ShownTexts m_shownBefore;
    QString m_announcement;
};
