// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up in its fixed order, the start-up
// banner, the commands that need no window, and the end of the program.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <span>
#include <vector>

#include "app/hand_over_queue.h"
#include "app/recent_file_list.h"
#include "app/settings_write_watch.h"
#include "app/stop_signals.h"
#include "controls/command_target.h"

class CDayJournal;
class CMainFrame;
class CProgramHelp;
class CStartupDlg;
class QSessionManager;
struct FoundJournal;

class CKesApp : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    // How long the banner stays when nobody presses a key or a button.
    static constexpr int kBannerMilliseconds = 2500;

    CKesApp();
    ~CKesApp() override;

    // Reads the settings the program keeps for itself, shows the maximised
    // main window and the banner, then starts as the command line says:
    // empty, a new day; -e, no day; anything else, the day file it names.
    // The command line is the bytes the system passed.
    void InitInstance(const QByteArray& commandLine);
    // A day handed over by a later start, as the file system's bytes: it
    // opens from the event loop once nothing is being asked, and the window
    // comes forward. False when too many wait already.
    bool HandOver(const QByteArray& path) { return m_handOvers.Take(path); }
    const CHandOverQueue& HandOvers() const { return m_handOvers; }

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    // While the banner shows; nullptr otherwise.
    CStartupDlg* Banner() const { return m_banner.get(); }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }
    // True once InitInstance has finished.
    bool Started() const { return m_started; }
    CProgramHelp& Help() const { return *m_help; }
    // The journal of the changed days; nullptr before start, or where the
    // folder for it is not the user's own.
    CDayJournal* Journal() const { return m_journal.get(); }

    // The session is ending: when the user may be asked, each changed day
    // is asked about as at File > Exit, and the days are closed; false when
    // the user chose to stay. Otherwise the journals are written and kept.
    bool CommitData(bool mayAsk);
    // SIGTERM, SIGHUP or SIGINT: the journals are written and the program
    // ends without a question.
    void OnStopSignal(int signal);

    bool OnCommand(int id) override;
    bool OnUpdateCommandUI(int id, CCmdUI& ui) override;

protected:
    // Sees every event of the program: the first key or button press ends
    // the banner; every dialog gets the program's colours; key and mouse
    // releases refresh the toolbar, the lock keys their indicators.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    void ShowMainFrameMaximised();
    void ShowBanner();
    void CloseBanner();
    void OnMainFrameClosed();
    void OnPrintSetup();
    // Offers the journals that ended runs left; true when days were recovered.
    bool OfferRecovery(const std::vector<FoundJournal>& journals);
    void OnCommitDataRequest(QSessionManager& manager);
    static std::span<const CCommandRow<CKesApp>> Commands();

    CRecentFileList m_recentFiles;
    int m_previewPages = 0;
    std::unique_ptr<CMainFrame> m_mainFrame;
    // After the frame: it is the banner's owner, so the banner goes first.
    std::unique_ptr<CStartupDlg> m_banner;
    // After the frame: it goes before the days it follows, which keeps
    // their journals when the program ends without closing them.
    std::unique_ptr<CDayJournal> m_journal;
    CStopSignals m_stopSignals;
    QTimer m_bannerTimer;
    bool m_started = false;
    std::unique_ptr<CProgramHelp> m_help;
    CSettingsWriteWatch m_settingsWatch;
    CHandOverQueue m_handOvers;
};
