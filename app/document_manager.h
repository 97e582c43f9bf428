// SPDX-License-Identifier: GPL-3.0-or-later
// The open days: File New, Open, Save, Save As and Close, each day in a
// child window of its own, the CV1, CV2, ... titles, the recent-file list
// and the question before a changed day is closed.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/file_identity.h"

class CDayViewShell;
class CKesDoc;
class CKesView;
class CRecentFileList;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

class CDocManager : public QObject {
    Q_OBJECT
public:
    // Asks the user for a file, starting from suggestion; "" when cancelled.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggestion)>;

    // Each day's view asks shell for its dialogs; area, recentFiles and
    // shell outlive the manager.
    CDocManager(QMdiArea& area, CRecentFileList& recentFiles, CDayViewShell& shell, QObject* parent = nullptr);
    ~CDocManager() override;

    // The save dialog; tests put their own in.
    void SetSaveChooser(PathChooser chooser) { m_saveChooser = std::move(chooser); }

    // An empty day, titled CV1, CV2, ... in the order they are made.
    CKesDoc* OnFileNew();
    // Asks for a day file, then opens it.
    CKesDoc* OnFileOpen();
    // Opens a day file, or brings its window to the front when it is open
    // already. A failure is reported and opens nothing.
    CKesDoc* OpenDocumentFile(const QString& path);
    // The same for a path in the file system's bytes, as the command line, a
    // later start and the recent files give it: a name that is not UTF-8
    // still reaches its own file.
    CKesDoc* OpenDocumentFile(const QByteArray& path);
    // The same, but a failure is not shown: what went wrong comes back as
    // its message, for the caller to report.
    struct Opened {
        CKesDoc* document = nullptr;
        QString failure;  // when document is nullptr
    };
    Opened TryOpenDocumentFile(const QByteArray& path);
    // A day its journal brought back after the program stopped unsaved: the
    // day's bytes, its file ("" for a day never saved, which gets the next
    // CV title) and how that file stood. It opens changed, under its file's
    // name; nullptr for bytes that hold no day.
    CKesDoc* OpenRecoveredDay(const std::string& dayBytes, const std::string& path, std::optional<FileIdentity> file);
    // A recent file that cannot be opened leaves the list.
    CKesDoc* OpenRecentFile(int index);

    // Saves to the day's file; asks for one first when it has none yet or
    // its file is read-only. False when cancelled or the save failed.
    bool DoFileSave(CKesDoc& document);
    bool DoFileSaveAs(CKesDoc& document);
    // Asks whether to save a changed day, then closes it; false when the
    // day stays open.
    bool CloseDocument(CKesDoc& document);
    // Asks for every changed day; false as soon as one is to stay open.
    bool SaveAllModified();
    // Closes every day without asking.
    void CloseAllDocuments();

    int GetCount() const { return static_cast<int>(m_days.size()); }
    CKesDoc* Document(int index) const;
    CKesDoc* ActiveDocument() const;
    CKesView* ActiveView() const;
    QMdiSubWindow* WindowOf(const CKesDoc& document) const;

signals:
    void DocumentsChanged();  // a day opened or closed
    // A day was marked changed or unchanged (saved); the mark comes as the
    // change begins, so the day is read once the events now waiting are done.
    void DayMarked(CKesDoc* document);
    void TitlesChanged();     // a title or modified flag changed
    void RecentFilesChanged();
    // Before the view is initialised, so its first notices are heard.
    void ViewCreated(CKesView* view);

protected:
    // A day window's own close button asks like File Close.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Day;

    Day* Find(const CKesDoc& document) const;
    Day* FindWindow(const QObject* window) const;
    // The day open from path or from another name of its file.
    Day* FindPath(const std::string& path) const;
    // CV1, CV2, ... in the order they are asked for.
    std::string NextUntitledTitle();
    CKesDoc* AddWindow(std::unique_ptr<CKesDoc> document);
    // A minimised active day gives way to a day that is shown.
    void LeaveMinimised(QMdiSubWindow& window);
    void Destroy(Day* day);
    void UpdateTitle(Day& day);
    bool SaveModified(Day& day);
    bool DoSave(Day& day, QString path);
    // Yes when the user agrees to save over a file another program changed.
    bool AskToOverwriteChanged() const;
    void Warn(const QString& text) const;
    QWidget* Owner() const;

    QMdiArea& m_area;
    CRecentFileList& m_recentFiles;
    CDayViewShell& m_shell;
    PathChooser m_saveChooser;
    std::vector<std::unique_ptr<Day>> m_days;
    int m_untitledCount = 0;
};
