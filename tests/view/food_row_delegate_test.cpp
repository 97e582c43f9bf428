// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the meal and food lists: the text they show, their height in
// the list's width, and how a plain, a selected and the current row look.
#include <QListWidget>
#include <QStringListModel>
#include <QtTest>

#include "tests/view/scratch_folder.h"
#include "view/food_row_delegate.h"

namespace {
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// The first column of the rectangle holding the colour, or -1.
int FirstColumnOf(const QImage& image, const QRect& area, QRgb colour)
{
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixel(x, y) == colour)
                return x;
    return -1;
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}
}  // namespace

class FoodRowDelegateTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowDisplayText_data();
    void rowDisplayText();
    void rowsGrowWhenTheListNarrows();
    void rowHeightIsThatOfItsLaidOutText_data();
    void rowHeightIsThatOfItsLaidOutText();
    void numberIsNotDrawn();
    void selectedRowPrintedAgainInRedWithoutFill();
    void focusRectangleAroundTheCurrentRow();

private:
    QImage Grab() const { return m_list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect RowRect(int row) const { return m_list->visualItemRect(m_list->item(row)); }

    ScratchFolder m_folder;
    QListWidget* m_list = nullptr;
};

void FoodRowDelegateTest::init()
{
    m_list = new QListWidget;
    m_list->setItemDelegate(new CFoodRowDelegate(m_list));
    // As the day view's lists: rows are measured again when the width changes.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);  // whole pixels of the pen's colour
    m_list->setFont(font);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_list->setPalette(palette);
    m_list->resize(300, 200);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void FoodRowDelegateTest::cleanup()
{
    delete m_list;
    m_list = nullptr;
}

void FoodRowDelegateTest::rowDisplayText_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("food 5 in a meal") << "5;Milk, skim [1 cup]" << "- Milk, skim [1 cup]";
    QTest::newRow("food 123 in a meal") << "123;Chicken patty, breaded [1 patty]"
                                        << "- Chicken patty, breaded [1 patty]";
    QTest::newRow("a personal food") << "691;Oatmeal cookie, home-made" << "- Oatmeal cookie, home-made";
    QTest::newRow("only the first ';'") << "42;Salt; table" << "- Salt; table";
    QTest::newRow("nothing after the ';'") << "7;" << "- ";
    QTest::newRow("no number before the ';'") << ";Tea" << "- Tea";
    QTest::newRow("no ';'") << "Water, tap" << "Water, tap";
    QTest::newRow("empty") << "" << "";
}

void FoodRowDelegateTest::rowDisplayText()
{
    QFETCH(QString, row);
    QFETCH(QString, shown);
    QCOMPARE(RowDisplayText(row), shown);
}

void FoodRowDelegateTest::rowsGrowWhenTheListNarrows()
{
    m_list->addItem(QStringLiteral("5;Milk, skim [1 cup]"));
    m_list->addItem(QStringLiteral("9;Cheese, cottage, creamed, large or small curd [1 cup]"));
    const int line = QFontMetrics(m_list->font()).height();
    QTRY_COMPARE(RowRect(0).height(), line);
    const int wideLong = RowRect(1).height();
    QVERIFY(wideLong >= line);

    m_list->resize(90, 200);
    QTRY_VERIFY(RowRect(0).height() >= 2 * line);
    QTRY_VERIFY(RowRect(1).height() >= 4 * line);
    QVERIFY(RowRect(1).height() > wideLong);
    // The rows follow one another, each as high as its text.
    QTRY_COMPARE(RowRect(1).top(), RowRect(0).bottom() + 1);
}

void FoodRowDelegateTest::rowHeightIsThatOfItsLaidOutText_data()
{
    QTest::addColumn<int>("pixelSize");
    for (const int pixels : {9, 12, 13, 17, 28})
        QTest::addRow("%d px", pixels) << pixels;
}

// Every row as high as its text wrapped in the row's width, however close
// to the width its text comes, in each width from one letter to a wide list.
void FoodRowDelegateTest::rowHeightIsThatOfItsLaidOutText()
{
    QFETCH(int, pixelSize);
    const QStringList rows = {
        QStringLiteral("5;Milk, skim [1 cup]"),
        QStringLiteral("9;Cheese, cottage, creamed, large or small curd [1 cup]"),
        QStringLiteral("691;WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("692;iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("693;AVAVAV To Ty Yo LTA Wa ff fi \"quoted\" {~}"),
        QStringLiteral("694;Caf\u00e9 au lait, cr\u00e8me fra\u00eeche"),
        QStringLiteral("Water, tap"),
        QStringLiteral("7;"),
        QStringLiteral("8;ends in blanks   "),
    };
    QStringListModel model(rows);
    CFoodRowDelegate delegate;
    QStyleOptionViewItem option;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (int rowWidth = 8; rowWidth <= 600; ++rowWidth) {
        option.rect = QRect(0, 0, rowWidth, 1);
        // The text wraps in the row's width less the indent and the red print's shift.
        const QRect text(0, 0, qMax(1, rowWidth - 4), 1 << 20);
        for (int row = 0; row < rows.size(); ++row) {
            const int laidOut = option.fontMetrics.boundingRect(text, flags, RowDisplayText(rows[row])).height();
            const QSize size = delegate.sizeHint(option, model.index(row));
            QCOMPARE(size.width(), rowWidth);
            if (size.height() != qMax(laidOut, option.fontMetrics.height()))
                QFAIL(qPrintable(QStringLiteral("row %1 in %2 px: %3 high, its text %4")
                                     .arg(row)
                                     .arg(rowWidth)
                                     .arg(size.height())
                                     .arg(laidOut)));
        }
    }
}

void FoodRowDelegateTest::numberIsNotDrawn()
{
    m_list->addItem(QStringLiteral("5;Milk, skim [1 cup]"));
    m_list->addItem(QStringLiteral("123;Milk, skim [1 cup]"));
    QTRY_VERIFY(RowRect(1).top() > 0);
    const QImage image = Grab();
    // Inside the focus rectangle, which the list's focus may put round a row.
    const QRect first = RowRect(0).adjusted(1, 1, -1, -1), second = RowRect(1).adjusted(1, 1, -1, -1);
    QCOMPARE(image.copy(first), image.copy(second));

    QVERIFY(CountPixels(image, first, kBlue) > 20);
    QCOMPARE(CountPixels(image, first, kRed), 0);
    // The dash begins a little in from the left edge.
    const int dash = FirstColumnOf(image, first, kBlue);
    QVERIFY(dash >= first.left() + 2 && dash <= first.left() + 4);
}

void FoodRowDelegateTest::selectedRowPrintedAgainInRedWithoutFill()
{
    m_list->addItem(QStringLiteral("5;Milk, skim [1 cup]"));
    m_list->addItem(QStringLiteral("6;Milk, chocolate [1 cup]"));
    m_list->setCurrentRow(1);
    QTRY_VERIFY(RowRect(1).top() > 0);
    const QImage image = Grab();
    const QRect selected = RowRect(1);
    QCOMPARE(CountPixels(image, RowRect(0), kRed), 0);
    QVERIFY(CountPixels(image, selected, kRed) > 20);
    QVERIFY(CountPixels(image, selected, kBlue) > 0);  // the blue print shows at the left of each stroke
    QCOMPARE(FirstColumnOf(image, selected, kRed), FirstColumnOf(image, selected, kBlue) + 2);
    // Only the two prints: the rest of the row is the list's own background.
    // Inside the focus rectangle, which the list's focus may put round the row.
    const QRect right(selected.right() - 30, selected.top() + 1, 29, selected.height() - 2);
    QCOMPARE(CountPixels(image, right, qRgb(255, 255, 255)), right.width() * right.height());
}

void FoodRowDelegateTest::focusRectangleAroundTheCurrentRow()
{
    m_list->addItem(QStringLiteral("5;Milk, skim [1 cup]"));
    m_list->addItem(QStringLiteral("6;Milk, chocolate [1 cup]"));
    m_list->setCurrentRow(1);
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    m_list->setFocus();
    QTRY_VERIFY(m_list->hasFocus());

    const QRect current = RowRect(1);
    const QRect topEdge(current.left(), current.top(), current.width(), 1);
    QTRY_VERIFY(CountPixels(Grab(), topEdge, kBlack) > current.width() / 3);
    QCOMPARE(CountPixels(Grab(), QRect(RowRect(0).left(), RowRect(0).top(), RowRect(0).width(), 1), kBlack), 0);

    m_list->clearFocus();
    QTRY_COMPARE(CountPixels(Grab(), topEdge, kBlack), 0);
}

QTEST_MAIN(FoodRowDelegateTest)
#include "food_row_delegate_test.moc"
