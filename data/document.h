// SPDX-License-Identifier: GPL-3.0-or-later
// A document: what a window shows and the file it came from or goes to.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/day_file.h"
#include "data/file_identity.h"

class CDocument {
public:
    virtual ~CDocument() = default;

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    // Empty until the document is saved or opened.
    const std::string& GetPathName() const { return m_path; }
    void SetPathName(const std::string& path);

    bool IsModified() const { return m_modified; }
    // Every change of the document marks it, so this is where a change is
    // noticed: each mark counts one more change and tells the listener.
    void SetModifiedFlag(bool modified = true);
    std::uint64_t ChangeCount() const { return m_changes; }
    // Told after each marking, changed or unchanged; an empty one hears nothing.
    void SetModifiedListener(std::function<void()> listener) { m_modifiedListener = std::move(listener); }

    // Empties the document for File New.
    virtual bool OnNewDocument();
    // Reads the file; on failure the document is left empty.
    virtual DayFileStatus OnOpenDocument(const std::string& path) = 0;
    // Writes the file; the old one stays intact on failure.
    virtual DayFileStatus OnSaveDocument(const std::string& path) = 0;
    virtual void DeleteContents() = 0;

    // Whether the file at the document's path is no longer the one it was
    // read from or last saved to: another program wrote it since. False for
    // a document never read or saved, and for a file that is gone.
    bool IsChangedOnDisk() const;
    // How the file stood when the document was read from it or saved to it.
    const std::optional<FileIdentity>& FileAsLastSeen() const { return m_file; }

protected:
    // How the file stood when the document was read from it or saved to it.
    void RememberFile(std::optional<FileIdentity> identity) { m_file = identity; }

private:
    std::string m_title;
    std::string m_path;
    bool m_modified = false;
    std::uint64_t m_changes = 0;
    std::function<void()> m_modifiedListener;
    std::optional<FileIdentity> m_file;
};

// The day document: six meals, saved as a day file.
class CKesDoc : public CDocument {
public:
    const CMeal& Meal(int meal) const { return m_day[meal]; }
    CDay& Day() { return m_day; }
    const CDay& Day() const { return m_day; }

    DayFileStatus OnOpenDocument(const std::string& path) override;
    DayFileStatus OnSaveDocument(const std::string& path) override;
    // The day as its journal kept it after the program stopped unsaved: the
    // bytes of the day, the file it belongs to ("" for none) and how that
    // file stood then, so that Save still asks before it overwrites another
    // program's change. The day is changed, as it was. Throws
    // CArchiveException for bytes that hold no day, and is then left empty.
    void OnRecoverDocument(const std::string& dayBytes, const std::string& path, std::optional<FileIdentity> file);
    void DeleteContents() override { m_day.DeleteContents(); }

private:
    CDay m_day;
};
