// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop palette what the program draws itself stays readable:
// the toolbar's pictures keep their outline at 4.5 : 1 against the bar, dark
// or light, and the radio buttons of the white dialogs show unchecked as an
// empty circle and checked as a dot.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "controls/contrast.h"
#include "controls/dialog.h"
#include "controls/pictures/toolbar_images.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "tests/support/contrast.h"

namespace {

// The picture as the toolbar shows it, on a bar of that colour.
QImage OnBar(const QPixmap& picture, const QColor& bar)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(picture.devicePixelRatio());
    shown.fill(bar);
    QPainter painter(&shown);
    painter.drawPixmap(0, 0, picture);
    return shown;
}

// The picture's outline: the pixels it covers that touch one it does not.
// Each must lie within two logical pixels (a light rim and a smoothed edge)
// of one of the picture's that stands out from the bar, or the shape is lost
// there.
QStringList LostOutline(const QPixmap& picture, const QColor& bar)
{
    const int near = qRound(2 * picture.devicePixelRatio());
    const QImage alpha = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = OnBar(picture, bar);
    const auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < alpha.width() && y < alpha.height() && qAlpha(alpha.pixel(x, y)) >= 128;
    };
    const auto standsOut = [&](int x, int y) {
        return covered(x, y) && ContrastRatio(shown.pixelColor(x, y), bar) >= kTextContrast;
    };
    QStringList lost;
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x) {
            if (!covered(x, y))
                continue;
            bool outline = false, seen = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    const bool inside = nx >= 0 && ny >= 0 && nx < alpha.width() && ny < alpha.height();
                    outline = outline || (inside && !covered(nx, ny));
                }
            for (int dy = -near; dy <= near; ++dy)
                for (int dx = -near; dx <= near; ++dx)
                    seen = seen || standsOut(x + dx, y + dy);
            if (outline && !seen)
                lost << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    return lost;
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void toolbarPicturesKeepTheirOutline_data();
    void toolbarPicturesKeepTheirOutline();
    void radioButtonsOfWhiteDialogsReadUncheckedAndChecked();
};

void DarkPaletteTest::toolbarPicturesKeepTheirOutline_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("bar");
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette dark = DarkPalette();
    const std::pair<const char*, QColor> bars[] = {
        {"dark window", dark.color(QPalette::Window)}, {"dark button", dark.color(QPalette::Button)},
        {"black", QColor(Qt::black)},                   {"light window", light.color(QPalette::Window)},
        {"light button", light.color(QPalette::Button)}, {"white", QColor(Qt::white)},
    };
    for (const figurel::res::ToolbarButton& button : figurel::res::ToolbarButtons()) {
        if (button.command == figurel::res::kSeparator)
            continue;
        for (const auto& [name, colour] : bars)
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("%s on %s at %.0f", button.tip, name, ratio) << button.command << ratio << colour;
    }
}

void DarkPaletteTest::toolbarPicturesKeepTheirOutline()
{
    QFETCH(int, command);
    QFETCH(qreal, ratio);
    QFETCH(QColor, bar);
    const QPixmap picture = ToolbarImage(command, ratio);
    QVERIFY(!picture.isNull());
    const QStringList lost = LostOutline(picture, bar);
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("outline lost at ") + lost.join(QLatin1Char(' '))));
}

void DarkPaletteTest::radioButtonsOfWhiteDialogsReadUncheckedAndChecked()
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    QStringList faults;
    for (const figurel::res::DialogTemplate& shape : figurel::res::AllDialogTemplates()) {
        CDialog dialog(shape.id);
        const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
        if (radios.isEmpty())
            continue;
        dialog.show();
        radios.first()->setChecked(true);
        for (QRadioButton* radio : radios) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            const QColor middle = radio->grab().toImage().pixelColor(indicator.center());
            const QColor behind = dialog.palette().color(QPalette::Window);
            const double contrast = ContrastRatio(middle, behind);
            const QString where = QStringLiteral("%1 \"%2\"").arg(shape.id).arg(radio->text());
            // Unchecked, the circle is as empty as the dialog; checked, its
            // dot stands out as a mark must.
            if (radio->isChecked() && contrast < kMarkContrast)
                faults << where + QStringLiteral(": checked, its dot is %1 : 1").arg(contrast, 0, 'f', 2);
            if (!radio->isChecked() && contrast > 1.5)
                faults << where +
                              QStringLiteral(": unchecked, its circle is filled at %1 : 1").arg(contrast, 0, 'f', 2);
        }
    }
    QApplication::setPalette(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
