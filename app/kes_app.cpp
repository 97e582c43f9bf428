// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kes_app.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QWindow>

#include <cstdio>

#include "app/about_dlg.h"
#include "app/day_journal.h"
#include "app/recovery_dlg.h"
#include "app/when_waiting.h"
#include "controls/ui_text.h"
#include "app/document_manager.h"
#include "app/help_context.h"
#include "app/launch_options.h"
#include "app/main_frame.h"
#include "app/program_help.h"
#include "app/startup_dlg.h"
#include "app/status_bar.h"
#include "app/window_manager.h"
#include "controls/dialog.h"
#include "controls/dialog_builder.h"
#include "controls/message_box_frame.h"
#include "data/personal_food_db.h"
#include "data/profile_file.h"
#include "data/recovery_journal.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "data/settings.h"
#include "print/print_helpers.h"
#include "res/menus/commands.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

bool IsLockKey(int key)
{
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
}

// How long to wait for the window system to put the main window on screen.
constexpr int kExposeTimeoutMs = 3000;

// Ends a wait at the window's first expose event.
class CExposeWatch : public QObject {
public:
    explicit CExposeWatch(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

// Returns once the window is on screen, so its size is the one the window
// system gave it, or after the timeout.
void WaitUntilExposed(QWidget& widget)
{
    QWindow* window = widget.windowHandle();
    if (!window || window->isExposed())
        return;
    QEventLoop loop;
    CExposeWatch watch(loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(kExposeTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool IsInDayView(const QObject* object)
{
    for (; object; object = object->parent())
        if (qobject_cast<const CKesView*>(object))
            return true;
    return false;
}

void LabelSetupButton(QPrintDialog& setup)
{
    for (auto* buttons : setup.findChildren<QDialogButtonBox*>())
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok))
            confirm->setText(QObject::tr("OK"));
}

void Tell(const std::string& text)
{
    std::fprintf(stderr, "figurel: %s\n", text.c_str());
}

// The journals of ended runs, each one that cannot be taken said once.
CRecoveryFolder::Listing EndedJournals(const CRecoveryFolder& folder)
{
    CRecoveryFolder::Listing listing = folder.ListEnded();
    for (const SkippedJournal& skipped : listing.skipped)
        Tell(FormatMessage(LoadString(figurel::strings::kJournalSkipped),
                           {folder.Path() + '/' + skipped.name,
                            LoadString(figurel::strings::kFirstJournalSkipReason +
                                       static_cast<unsigned>(skipped.reason))}));
    return listing;
}

// Once, at start-up: a personal food database that was not used, or not
// whole, is not left for the user to discover.
void WarnAboutPersonalFoods(QWidget* owner)
{
    const std::string warning = PersonalFoodWarning(PersonalFoods(), kPersonalFoodFileName);
    if (!warning.empty())
        QMessageBox(QMessageBox::Warning, AppTitle(), QString::fromStdString(warning), QMessageBox::Ok, owner).exec();
}

}  // namespace

CKesApp::CKesApp()
    : m_help(std::make_unique<CProgramHelp>([this]() -> QWidget* { return m_mainFrame.get(); })),
      m_settingsWatch([this]() -> QWidget* { return m_mainFrame.get(); }),
      m_handOvers([this] { return m_started ? m_mainFrame.get() : nullptr; })
{
    m_bannerTimer.setSingleShot(true);
    // Never before its time: a coarse timer may fire a little early.
    m_bannerTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_bannerTimer, &QTimer::timeout, this, &CKesApp::CloseBanner);
    qApp->installEventFilter(this);
    connect(&m_stopSignals, &CStopSignals::Received, this, &CKesApp::OnStopSignal);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &CKesApp::OnCommitDataRequest, Qt::DirectConnection);
}

CKesApp::~CKesApp()
{
    qApp->removeEventFilter(this);
}

void CKesApp::InitInstance(const QByteArray& commandLine)
{
    // The dialog colours come with every dialog, through the event filter.
    LoadStdProfileSettings();

    m_mainFrame = std::make_unique<CMainFrame>(*this, m_recentFiles);
    connect(m_mainFrame.get(), &CMainFrame::Closed, this, &CKesApp::OnMainFrameClosed);
    const CRecoveryFolder folder(CRecoveryFolder::DefaultPath());
    if (folder.Prepare())
        m_journal = std::make_unique<CDayJournal>(m_mainFrame->Documents(), folder);
    else
        Tell(FormatMessage1(LoadString(figurel::strings::kJournalFolderRefused), folder.Path()));
    ShowMainFrameMaximised();

    const StartKind start = StartKindOf(commandLine);
    const std::vector<FoundJournal> unsaved = m_journal ? EndedJournals(folder).journals : std::vector<FoundJournal>();
    // The banner would stand over the question.
    if (!m_mainFrame->isMinimized() && start == StartKind::NewDay && unsaved.empty())
        ShowBanner();
    // Before the day of the command line: when it is one of those recovered,
    // it comes forward as recovered rather than as last saved.
    const bool recovered = !unsaved.empty() && OfferRecovery(unsaved);

    // A day file's type and the way files reach a running program are the
    // desktop's: the desktop entry and the single-instance socket.
    switch (start) {
    case StartKind::NewDay:
        if (!recovered)
            m_mainFrame->Documents().OnFileNew();
        break;
    case StartKind::ShellOpen:
        break;
    case StartKind::OpenFile:
        m_mainFrame->Documents().OpenDocumentFile(commandLine);
        break;
    }
    WarnAboutPersonalFoods(m_mainFrame.get());
    // As the frame's first message once started, whatever the first day
    // has written meanwhile.
    m_mainFrame->StatusBar().ShowPrompt({});
    // Every widget shown queues an update of itself for later; taken now,
    // they join the window's first painting instead of causing a second.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    m_started = true;
}

bool CKesApp::OfferRecovery(const std::vector<FoundJournal>& journals)
{
    const CRecoveryDlg::Answer answer = CRecoveryDlg(journals, m_mainFrame.get()).Ask();
    if (answer == CRecoveryDlg::Answer::later)
        return false;
    std::vector<std::string> names;
    int opened = 0;
    for (const FoundJournal& journal : journals) {
        names.push_back(journal.name);
        if (answer == CRecoveryDlg::Answer::recover &&
            m_mainFrame->Documents().OpenRecoveredDay(journal.entry.dayBytes, journal.entry.path, journal.entry.file))
            ++opened;
    }
    // The recovered days are in this run's journals before the ended run's
    // go; where they cannot be, the ended run's stay for the next start.
    if (m_journal->WriteNow() || answer == CRecoveryDlg::Answer::discard)
        m_journal->RemoveJournals(names);
    return opened > 0;
}

bool CKesApp::CommitData(bool mayAsk)
{
    if (!m_mainFrame || !m_journal)
        return true;
    if (!mayAsk) {
        m_journal->WriteNow();
        m_journal->Keep();
        return true;
    }
    if (!m_mainFrame->Documents().SaveAllModified())
        return false;
    // Answered for, each one: saved, or not to be saved.
    m_mainFrame->Documents().CloseAllDocuments();
    return true;
}

void CKesApp::OnCommitDataRequest(QSessionManager& manager)
{
    // allowsInteraction() waits for the session manager's leave to ask.
    if (!CommitData(manager.allowsInteraction()))
        manager.cancel();
    else
        manager.release();
}

void CKesApp::OnStopSignal(int signal)
{
    if (m_journal) {
        m_journal->WriteNow();
        m_journal->Keep();
    }
    CloseBanner();
    EndProgram(128 + signal);
}

void CKesApp::LoadStdProfileSettings()
{
    const CProfileFile profile = ProgramProfile();
    m_recentFiles.ReadList(profile);
    m_previewPages = ReadSetting(profile, Setting::PreviewPages);
}

void CKesApp::SaveStdProfileSettings()
{
    CProfileFile profile = ProgramProfile();
    m_recentFiles.WriteList(profile);
    if (m_previewPages != 0)
        WriteSetting(profile, Setting::PreviewPages, m_previewPages);
}

void CKesApp::ShowMainFrameMaximised()
{
    CMainFrame& frame = *m_mainFrame;
    const QScreen* screen = frame.screen() ? frame.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Without a window manager nobody maximises it; the first day's layout
    // is computed from the window's size, so it is given the whole screen
    // at once, which also spares a second painting at another size.
    if (!WindowManagerRunning()) {
        frame.setGeometry(available);
        frame.showMaximized();
        return;
    }
    // The size it comes back to when the user restores it.
    QRect restored(QPoint(), available.size() * 4 / 5);
    restored.moveCenter(available.center());
    frame.setGeometry(restored);
    frame.showMaximized();
    WaitUntilExposed(frame);
    // A manager that does not maximise leaves it small.
    if (frame.frameGeometry().width() < available.width() * 9 / 10 ||
        frame.frameGeometry().height() < available.height() * 9 / 10)
        frame.setGeometry(available);
}

void CKesApp::ShowBanner()
{
    m_banner = std::make_unique<CStartupDlg>(m_mainFrame.get());
    m_banner->show();
    m_bannerTimer.start(kBannerMilliseconds);
}

void CKesApp::CloseBanner()
{
    if (!m_banner)
        return;
    m_bannerTimer.stop();
    // The press that ends the banner may be on its way to the banner itself,
    // so the window goes once that event is delivered.
    CStartupDlg* banner = m_banner.release();
    banner->hide();
    banner->deleteLater();
    if (m_mainFrame)
        m_mainFrame->update();
}

void CKesApp::OnMainFrameClosed()
{
    CloseBanner();
    SaveStdProfileSettings();
    QCoreApplication::quit();
}

void CKesApp::OnPrintSetup()
{
    QPrintDialog setup(&ProgramPrinter(), m_mainFrame.get());
    setup.setWindowTitle(QObject::tr("Print Setup"));
    SetHelpCommand(setup, ID_FILE_PRINT_SETUP);
    // The dialog sets the printer up and prints nothing, so its button
    // must not say "Print"; it gets its label once the dialog is shown.
    QMetaObject::invokeMethod(&setup, [&setup] { LabelSetupButton(setup); }, Qt::QueuedConnection);
    setup.exec();
}

std::span<const CCommandRow<CKesApp>> CKesApp::Commands()
{
    static constexpr CCommandRow<CKesApp> kCommands[] = {
        {ID_FILE_NEW, [](CKesApp& app) { app.m_mainFrame->Documents().OnFileNew(); }},
        {ID_FILE_OPEN, [](CKesApp& app) { app.m_mainFrame->Documents().OnFileOpen(); }},
        {ID_APP_EXIT, [](CKesApp& app) { app.m_mainFrame->close(); }},
        {ID_APP_ABOUT, [](CKesApp&) { CAboutDlg().DoModal(); }},
        {ID_FILE_PRINT_SETUP, [](CKesApp& app) { app.OnPrintSetup(); }},
        {ID_HELP_INDEX, [](CKesApp& app) { app.m_help->ShowIndex(); }},
        {ID_DEFAULT_HELP, [](CKesApp& app) { app.m_help->ShowIndex(); }},
        {ID_HELP_USING, [](CKesApp& app) { app.m_help->ShowUsingHelp(); }},
        {ID_HELP, [](CKesApp& app) { app.m_help->ShowContextHelp(); }},
        {ID_CONTEXT_HELP, [](CKesApp& app) { app.m_help->EnterContextMode(); }},
    };
    return kCommands;
}

// The recent files are numbered commands, one for each place in the list.
bool CKesApp::OnCommand(int id)
{
    if (!m_mainFrame)
        return false;
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CRecentFileList::kMaxSize) {
        m_mainFrame->Documents().OpenRecentFile(id - ID_FILE_MRU_FILE1);
        return true;
    }
    return RunCommandRow(Commands(), *this, id);
}

bool CKesApp::OnUpdateCommandUI(int id, CCmdUI& ui)
{
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + CRecentFileList::kMaxSize) {
        ui.enabled = id - ID_FILE_MRU_FILE1 < m_recentFiles.GetSize();
        return true;
    }
    return CommandRowState(Commands(), *this, id, ui);
}

bool CKesApp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The press still goes where it was going.
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress)
        CloseBanner();
    // Message boxes and the file, colour and font dialogs look like ours.
    if (type == QEvent::Polish) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && !qobject_cast<CDialog*>(dialog))
            ApplyDialogColours(*dialog);
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            FrameMessageBox(*box);
    }
    if (!m_mainFrame)
        return QObject::eventFilter(watched, event);
    switch (type) {
    case QEvent::ShortcutOverride:
        // The fields of a day window would keep Ctrl+C, Ctrl+X, Ctrl+V and
        // the like for their text; the frame's accelerators come first, so
        // these copy, cut and paste the meal wherever the focus is.
        if (qobject_cast<QLineEdit*>(watched) && IsInDayView(watched) &&
            m_mainFrame->Actions().IsAccelerator(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (IsLockKey(static_cast<QKeyEvent*>(event)->key()))
            m_mainFrame->RefreshLockKeys();
        if (type == QEvent::KeyRelease)
            m_mainFrame->ScheduleCommandUIUpdate();
        break;
    case QEvent::MouseButtonRelease:
        m_mainFrame->ScheduleCommandUIUpdate();
        break;
    case QEvent::ApplicationActivate:
        // The keys may have changed while another program had them.
        m_mainFrame->RefreshLockKeys();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
