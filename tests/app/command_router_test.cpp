// SPDX-License-Identifier: GPL-3.0-or-later
// Routing: the first target that decides a command's state decides it, the
// first that handles it runs it, and a command nobody decides never runs.
#include <QtTest>

#include <map>

#include "app/command_router.h"

namespace {

// Checks how CCommandRouter chooses among several targets, using fakes that answer from a table
// and note what they ran. The same table serves both calls: an id in it gets its state from
// OnUpdateCommandUI and is accepted by OnCommand, while an id outside it is declined by both, so
// the router has to move on. Each test fills its fakes, gives the router a lambda that lists them
// in order, and checks Dispatch or Query against the tables and the ids in ran.
class FakeTarget : public CCmdTarget {
public:
    // The commands it takes, with the state it gives them.
    using Takes = std::map<int, CCmdUI>;
    explicit FakeTarget(Takes takes) : m_takes(std::move(takes)) {}

    bool OnCommand(int id) override
    {
        // The state is not looked at here: a disabled id that got this far would be run and
        // recorded, so its absence from ran shows that the router held it back.
        if (!m_takes.count(id))
            return false;
        ran.push_back(id);
        return true;
    }
    bool OnUpdateCommandUI(int id, CCmdUI& ui) override
    {
        const auto it = m_takes.find(id);
        if (it == m_takes.end())
            return false;
        ui = it->second;
        return true;
    }

    std::vector<int> ran;

private:
    std::map<int, CCmdUI> m_takes;
};

constexpr int kViewOnly = 1, kBoth = 2, kFrameOnly = 3, kNobody = 4, kDisabledInView = 5;

}  // namespace

class CommandRouterTest : public QObject {
    Q_OBJECT
private slots:
    void firstTakerRunsTheCommand();
    void stateComesFromTheFirstThatDecides();
    void withoutAViewTheFrameIsFirst();
    void aTargetThatDoesNotDecideIsPassed();
};

void CommandRouterTest::firstTakerRunsTheCommand()
{
    FakeTarget view(FakeTarget::Takes{{kViewOnly, {}}, {kBoth, {}}, {kDisabledInView, {false, false}}});
    FakeTarget frame(FakeTarget::Takes{{kBoth, {}}, {kFrameOnly, {}}, {kDisabledInView, {}}});
    const CCommandRouter router([&] { return std::vector<CCmdTarget*>{&view, &frame}; });

    QVERIFY(router.Dispatch(kViewOnly));
    QVERIFY(router.Dispatch(kBoth));
    QVERIFY(router.Dispatch(kFrameOnly));
    QVERIFY(!router.Dispatch(kNobody));
    // The view disables it, so the frame never gets the chance either.
    QVERIFY(!router.Dispatch(kDisabledInView));
    QCOMPARE(view.ran, std::vector<int>({kViewOnly, kBoth}));
    QCOMPARE(frame.ran, std::vector<int>({kFrameOnly}));
}

void CommandRouterTest::stateComesFromTheFirstThatDecides()
{
    FakeTarget view(FakeTarget::Takes{{kBoth, {true, true}}, {kDisabledInView, {false, false}}});
    // Each state differs from the view's in the field that is checked, so an answer taken from the
    // frame would fail the test.
    FakeTarget frame(FakeTarget::Takes{{kBoth, {true, false}}, {kDisabledInView, {true, false}}});
    const CCommandRouter router([&] { return std::vector<CCmdTarget*>{&view, &frame}; });
    QVERIFY(router.Query(kBoth).checked);
    QVERIFY(!router.Query(kDisabledInView).enabled);
    QVERIFY(!router.Query(kNobody).enabled);
}

void CommandRouterTest::withoutAViewTheFrameIsFirst()
{
    FakeTarget frame(FakeTarget::Takes{{kBoth, {}}});
    const CCommandRouter router([&] { return std::vector<CCmdTarget*>{nullptr, &frame}; });
    QVERIFY(router.Dispatch(kBoth));
    QCOMPARE(frame.ran, std::vector<int>({kBoth}));
}

// A view that would run any number it is given (as a day view runs its
// popups' numbers) never sees one it does not decide.
void CommandRouterTest::aTargetThatDoesNotDecideIsPassed()
{
    class RunsAnything : public FakeTarget {
    public:
        RunsAnything() : FakeTarget(Takes{{kBoth, {}}}) {}
        bool OnCommand(int id) override
        {
            ran.push_back(id);
            return true;
        }
    } view;
    FakeTarget frame(FakeTarget::Takes{{kBoth, {}}, {kFrameOnly, {}}});
    const CCommandRouter router([&] { return std::vector<CCmdTarget*>{&view, &frame}; });
    QVERIFY(router.Dispatch(kFrameOnly));
    QVERIFY(router.Dispatch(kBoth));
    QVERIFY(!router.Dispatch(kNobody));
    QCOMPARE(view.ran, std::vector<int>({kBoth}));
    QCOMPARE(frame.ran, std::vector<int>({kFrameOnly}));
}

QTEST_APPLESS_MAIN(CommandRouterTest)
#include "command_router_test.moc"
