// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document_manager.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include <algorithm>

#include "app/cascade_windows.h"
#include "app/day_window.h"
#include "app/doc_template_strings.h"
#include "app/desktop_recent_files.h"
#include "app/local_path.h"
#include "app/next_active_window.h"
#include "app/recent_file_list.h"
#include "controls/ui_text.h"
#include "data/archive.h"
#include "data/document.h"
#include "data/file_identity.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "view/kes_view.h"

namespace {

// Paths go to the data core in the file system's own encoding.
std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FromLocal(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FullPath(const QString& path)
{
    return QFile::decodeName(FullLocalPath(QFile::encodeName(path)));
}

// The status's message in the shown language, the file's path filled in.
QString StatusMessage(const DayFileStatus& status, const std::string& path)
{
    return FromLocal(FormatMessage1(UiText(status.messageId).toStdString(), path));
}

QString Filters()
{
    return GetDocString(DocString::FilterName) + QStringLiteral(";;") +
           QCoreApplication::translate("CDocumentManager", "All Files (*)");
}

QString AskOpenPath(QWidget* parent, const QString& suggestion)
{
    QFileDialog dialog(parent, QCoreApplication::translate("CDocumentManager", "Open"), suggestion, Filters());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling gives an empty string, which the callers take as a quiet stop and not as a
    // failure.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString AskSavePath(QWidget* parent, const QString& suggestion)
{
    QFileDialog dialog(parent, QCoreApplication::translate("CDocumentManager", "Save As"), QString(), Filters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this suffix to a typed name that has none; mid(1) turns ".fg3" into "fg3".
    dialog.setDefaultSuffix(GetDocString(DocString::FilterExt).mid(1));
    dialog.selectFile(suggestion);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

// One open day. It owns the document; the window and view are raw pointers, the view living inside
// the window. The view is built on a reference to the document, so Destroy deletes the window
// first.
struct CDocManager::Day {
    std::unique_ptr<CKesDoc> document;
    CDayWindow* window = nullptr;
    CKesView* view = nullptr;
    bool closing = false;  // asked and agreed; the window goes next
};

// The save chooser is a member holding AskSavePath to begin with, and DoSave asks for names only
// through it. Switching windows is passed on as TitlesChanged.
CDocManager::CDocManager(QMdiArea& area, CRecentFileList& recentFiles, CDayViewShell& shell, QObject* parent)
    : QObject(parent), m_area(area), m_recentFiles(recentFiles), m_shell(shell), m_saveChooser(AskSavePath)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, &CDocManager::TitlesChanged);
}

// Closes the days without asking about unsaved changes; SaveAllModified has to run earlier if they
// matter.
CDocManager::~CDocManager()
{
    CloseAllDocuments();
}

CKesDoc* CDocManager::OnFileNew()
{
    auto document = std::make_unique<CKesDoc>();
    document->OnNewDocument();
    document->SetTitle(NextUntitledTitle());
    return AddWindow(std::move(document));
}

std::string CDocManager::NextUntitledTitle()
{
    // The count goes up with every title handed out and is not lowered when a day closes, so
    // closing CV1 does not make the next new day CV1 again.
    return (GetDocString(DocString::DocName) + QString::number(++m_untitledCount)).toStdString();
}

CKesDoc* CDocManager::OnFileOpen()
{
    const QString path = AskOpenPath(Owner(), QDir::currentPath());
    return path.isEmpty() ? nullptr : OpenDocumentFile(path);
}

CKesDoc* CDocManager::OpenDocumentFile(const QString& path)
{
    return OpenDocumentFile(QFile::encodeName(path));
}

CKesDoc* CDocManager::OpenDocumentFile(const QByteArray& path)
{
    const Opened opened = TryOpenDocumentFile(path);
    if (!opened.document)
        Warn(opened.failure);
    return opened.document;
}

// Returns the failure as text instead of showing it, leaving that to the caller; OpenDocumentFile
// shows it in a box. On success the text is empty and the document stays owned by this manager.
CDocManager::Opened CDocManager::TryOpenDocumentFile(const QByteArray& path)
{
    const std::string full = FullLocalPath(path).toStdString();
    // A file that is already open gets its window brought forward, so that two documents never
    // edit the same file side by side. A minimised window is restored first.
    if (Day* open = FindPath(full)) {
        if (open->window->isMinimized())
            open->window->showNormal();
        m_area.setActiveSubWindow(open->window);
        return {open->document.get(), {}};
    }
    auto document = std::make_unique<CKesDoc>();
    const DayFileStatus status = document->OnOpenDocument(full);
    if (!status.Ok())
        return {nullptr, StatusMessage(status, full)};
    // Reached only after a successful load, so a file that could not be read enters neither recent
    // list.
    m_recentFiles.Add(full);
    AddToDesktopRecentFiles(full);
    emit RecentFilesChanged();
    return {AddWindow(std::move(document)), {}};
}

// Rebuilds a day from saved bytes rather than from its file. It is not added to the recent lists,
// since no file was opened.
CKesDoc* CDocManager::OpenRecoveredDay(const std::string& dayBytes, const std::string& path,
                                       std::optional<FileIdentity> file)
{
    auto document = std::make_unique<CKesDoc>();
    try {
        document->OnRecoverDocument(dayBytes, path, file);
    } catch (const CArchiveException&) {
        // Bytes that cannot be decoded end here before any window is made; the half-built document
        // is freed with its pointer.
        return nullptr;
    }
    // With no path the day was never saved under a name, so it gets the next untitled title, as a
    // new day does.
    if (path.empty())
        document->SetTitle(NextUntitledTitle());
    return AddWindow(std::move(document));
}

CKesDoc* CDocManager::OpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.GetSize())
        return nullptr;
    // The entry is copied before opening, because a successful open adds to the same list.
    CKesDoc* document = OpenDocumentFile(QByteArray::fromStdString(m_recentFiles[index]));
    if (!document) {
        // An entry that does not open is dropped from the list whatever the reason; the user has
        // already seen the warning by then.
        m_recentFiles.Remove(index);
        emit RecentFilesChanged();
    }
    return document;
}

bool CDocManager::DoFileSave(CKesDoc& document)
{
    Day* day = Find(document);
    if (!day)
        return false;
    const QString path = FromLocal(document.GetPathName());
    const QFileInfo file(path);
    // A day without a file, or whose file exists but is read-only, goes through Save As. A file
    // that has vanished meanwhile does not count as read-only and is written again at its old
    // path.
    if (path.isEmpty() || (file.exists() && !file.isWritable()))
        return DoSave(*day, QString());
    return DoSave(*day, path);
}

bool CDocManager::DoFileSaveAs(CKesDoc& document)
{
    Day* day = Find(document);
    return day && DoSave(*day, QString());
}

// An empty path means ask for one. False covers a cancelled chooser, a refused overwrite and a
// failed write alike, and callers that are closing the day must then keep it open.
bool CDocManager::DoSave(Day& day, QString path)
{
    CKesDoc& document = *day.document;
    if (path.isEmpty()) {
        QString suggestion = FromLocal(document.GetPathName());
        if (suggestion.isEmpty()) {
            suggestion = QString::fromStdString(document.GetTitle());
            // An untitled CV1 is suggested as CV1.fg3, while a title that already contains a dot
            // is offered unchanged.
            if (!suggestion.contains(QLatin1Char('.')))
                suggestion += GetDocString(DocString::FilterExt);
        }
        path = m_saveChooser(Owner(), suggestion);
        if (path.isEmpty())
            return false;
    }
    const QString full = FullPath(path);
    // The question is asked only when saving over the day's own path, and before anything is
    // written. Saving under another name skips it.
    if (Local(full) == document.GetPathName() && document.IsChangedOnDisk() && !AskToOverwriteChanged())
        return false;
    const DayFileStatus status = document.OnSaveDocument(Local(full));
    if (!status.Ok()) {
        Warn(StatusMessage(status, Local(full)));
        return false;
    }
    // Both lists and the title follow only a successful write, and use the full path so the entry
    // does not depend on the current folder.
    m_recentFiles.Add(Local(full));
    AddToDesktopRecentFiles(Local(full));
    emit RecentFilesChanged();
    UpdateTitle(day);
    return true;
}

// After true the document has been destroyed and the caller's reference must not be used again.
// False means it is not one of ours, or the user cancelled or the save failed.
bool CDocManager::CloseDocument(CKesDoc& document)
{
    Day* day = Find(document);
    if (!day || !SaveModified(*day))
        return false;
    Destroy(day);
    return true;
}

// Stops at the first cancelled or failed save and returns false. Days saved before that stay
// saved, and none is closed here.
bool CDocManager::SaveAllModified()
{
    // A question lets other events run, which may close a day meanwhile,
    // so each day is looked up again before it is asked about.
    std::vector<const CKesDoc*> documents;
    for (const auto& day : m_days)
        documents.push_back(day->document.get());
    for (const CKesDoc* document : documents)
        if (Day* day = Find(*document); day && !SaveModified(*day))
            return false;
    return true;
}

void CDocManager::CloseAllDocuments()
{
    // Destroy takes the day out of m_days, which is what ends this loop.
    while (!m_days.empty())
        Destroy(m_days.back().get());
}

CKesDoc* CDocManager::Document(int index) const
{
    return index >= 0 && index < GetCount() ? m_days[static_cast<std::size_t>(index)]->document.get() : nullptr;
}

CKesDoc* CDocManager::ActiveDocument() const
{
    // The current window stays current while another program has the focus.
    const Day* day = FindWindow(m_area.currentSubWindow());
    return day ? day->document.get() : nullptr;
}

CKesView* CDocManager::ActiveView() const
{
    const Day* day = FindWindow(m_area.currentSubWindow());
    return day ? day->view : nullptr;
}

QMdiSubWindow* CDocManager::WindowOf(const CKesDoc& document) const
{
    const Day* day = Find(document);
    return day ? day->window : nullptr;
}

bool CDocManager::eventFilter(QObject* watched, QEvent* event)
{
    // AddWindow installs this filter on each day window; only close events are treated specially.
    if (event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    Day* day = FindWindow(watched);
    if (!day)
        return false;
    // The window is never closed by its own event: the view must go before
    // its document, and not from inside the window's own handler.
    event->ignore();
    // The closing flag keeps a second close event, arriving before the queued call has run, from
    // asking again or queueing another removal.
    if (!day->closing && SaveModified(*day)) {
        day->closing = true;
        QMetaObject::invokeMethod(
            this,
            [this, window = day->window] {
                // Looked up again by window, since the day may have been destroyed by another
                // route before this call runs.
                if (Day* closing = FindWindow(window))
                    Destroy(closing);
            },
            Qt::QueuedConnection);
    }
    return true;
}

CDocManager::Day* CDocManager::Find(const CKesDoc& document) const
{
    for (const auto& day : m_days)
        if (day->document.get() == &document)
            return day.get();
    return nullptr;
}

CDocManager::Day* CDocManager::FindWindow(const QObject* window) const
{
    // Callers pass the area's current window unchecked, and that is null when no window is open.
    if (!window)
        return nullptr;
    for (const auto& day : m_days)
        if (day->window == window)
            return day.get();
    return nullptr;
}

CDocManager::Day* CDocManager::FindPath(const std::string& path) const
{
    for (const auto& day : m_days) {
        const std::string& open = day->document->GetPathName();
        // Days without a file have an empty path and are skipped. IsSameFile decides the match
        // rather than a plain comparison of the two texts.
        if (!open.empty() && IsSameFile(open, path))
            return day.get();
    }
    return nullptr;
}

CKesDoc* CDocManager::AddWindow(std::unique_ptr<CKesDoc> document)
{
    // A new window follows the current one: maximised when it is, and the
    // first of all is maximised, as the day view's layout is made from it.
    const QMdiSubWindow* current = m_area.currentSubWindow();
    // Worked out before the new window joins the area and m_days, because afterwards neither would
    // describe the previous state.
    const bool maximise = m_days.empty() || (current && current->isMaximized());

    auto day = std::make_unique<Day>();
    day->document = std::move(document);
    day->document->SetModifiedListener([this, marked = day->document.get()] { emit DayMarked(marked); });
    day->view = new CKesView(*day->document, m_shell);
    day->window = new CDayWindow(day->view);
    day->window->setWindowIcon(QApplication::windowIcon());
    // Without the filter a close would go straight to the window, passing by the question about
    // saving and the order in which Destroy takes things apart.
    day->window->installEventFilter(this);
    m_area.addSubWindow(day->window);
    day->window->setGeometry(NewWindowPlace(m_area, *day->window));

    // The reference is to the Day on the heap, so it stays valid when the pointer moves into the
    // vector and when the vector grows.
    Day& added = *day;
    m_days.push_back(std::move(day));
    // Maximising or restoring changes the main window's title; that is
    // done once the window has finished changing its own.
    connect(added.window, &QMdiSubWindow::windowStateChanged, this, &CDocManager::TitlesChanged,
            Qt::QueuedConnection);
    connect(added.window, &QMdiSubWindow::windowStateChanged, this,
            [this, window = added.window](Qt::WindowStates before, Qt::WindowStates now) {
                // Acts only on the step into the minimised state: maximised to minimised
                // qualifies, minimised to normal does not.
                if (!(before & Qt::WindowMinimized) && (now & Qt::WindowMinimized))
                    // The window makes itself active once it is minimised.
                    QMetaObject::invokeMethod(window, [this, window] { LeaveMinimised(*window); },
                                              Qt::QueuedConnection);
            });
    // Captures the window rather than the Day, and looks the day up on each signal, so a day
    // already taken out of m_days is simply not found.
    connect(added.view, &CKesView::DocumentChanged, this, [this, window = added.window] {
        if (Day* changed = FindWindow(window))
            UpdateTitle(*changed);
    });
    UpdateTitle(added);
    if (maximise)
        added.window->showMaximized();
    else
        added.window->show();
    m_area.setActiveSubWindow(added.window);
    emit TitlesChanged();
    emit DocumentsChanged();
    // Announced before the first update, so that listeners can connect to the view and still
    // receive what OnInitialUpdate sets off.
    emit ViewCreated(added.view);
    added.view->OnInitialUpdate();
    added.window->HoldLayoutSize();
    return added.document.get();
}

// Runs from the event queue, so it checks again that the window is still minimised and current;
// the user may have moved on. With no other window to turn to, it stays current.
void CDocManager::LeaveMinimised(QMdiSubWindow& window)
{
    if (window.isMinimized() && m_area.currentSubWindow() == &window)
        if (QMdiSubWindow* next = NextActiveWindow(m_area, &window))
            m_area.setActiveSubWindow(next);
}

void CDocManager::Destroy(Day* day)
{
    // Compares addresses without following the pointer, so a day that has already been removed is
    // not found and nothing happens.
    const auto it = std::find_if(m_days.begin(), m_days.end(), [day](const auto& d) { return d.get() == day; });
    if (it == m_days.end())
        return;
    // Taken out of the list before another window is activated, so handlers that run meanwhile no
    // longer find this day through the manager, while gone keeps it alive.
    std::unique_ptr<Day> gone = std::move(*it);
    m_days.erase(it);
    // The day that takes over is made active while this one is still
    // there, so it takes this one's state: maximised when this was.
    if (m_area.currentSubWindow() == gone->window)
        if (QMdiSubWindow* next = NextActiveWindow(m_area, gone->window))
            m_area.setActiveSubWindow(next);
    gone->window->removeEventFilter(this);
    // Qt's removeSubWindow only releases the window from the area and does not delete it, hence
    // the explicit delete.
    m_area.removeSubWindow(gone->window);
    // The window takes its view with it while the document still exists.
    delete gone->window;
    // The document is freed before the signals, so listeners see only the days that remain.
    gone.reset();
    emit DocumentsChanged();
    emit TitlesChanged();
}

void CDocManager::UpdateTitle(Day& day)
{
    // Qt shows the [*] mark as an asterisk while the window is flagged modified and hides it
    // otherwise: CV1[*] appears as CV1* or CV1.
    day.window->setWindowTitle(QString::fromStdString(day.document->GetTitle()) + QStringLiteral("[*]"));
    // Qt passes every call on to the window system, changed or not.
    if (day.window->isWindowModified() != day.document->IsModified())
        day.window->setWindowModified(day.document->IsModified());
    emit TitlesChanged();
}

// True means the caller may go on and discard the day: it had no changes, they were saved, or the
// user chose No. No leaves the document marked as modified.
bool CDocManager::SaveModified(Day& day)
{
    if (!day.document->IsModified())
        return true;
    const QString text = QString::fromStdString(
        UiFormat(figurel::strings::kAskToSave, {day.document->GetTitle()}));
    QMessageBox box(QMessageBox::Warning, AppTitle(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    Owner());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        // Choosing Yes is not enough by itself: cancelling the file chooser or a failed write
        // returns false and so stops the close too.
        return DoFileSave(*day.document);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CDocManager::AskToOverwriteChanged() const
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), UiText(figurel::strings::kAskToOverwriteChanged),
                    QMessageBox::Yes | QMessageBox::No, Owner());
    // Answering without reading keeps both: the other program's file and
    // this unsaved day.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CDocManager::Warn(const QString& text) const
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, Owner());
    box.exec();
}

QWidget* CDocManager::Owner() const
{
    // The top-level window that holds the area, so the boxes and choosers have an owner even when
    // no day is open.
    return m_area.window();
}
