// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/personal_food_follow.h"

#include <QFileInfo>
#include <QMessageBox>

#include "controls/ui_text.h"
#include "data/personal_food_db.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

namespace {

constexpr int kSettleMilliseconds = 100;

}  // namespace

std::string PersonalFoodFilePath()
{
    // An empty path means the database has none yet; the default file name stands in.
    const std::string& path = PersonalFoods().Path();
    return path.empty() ? kPersonalFoodFileName : path;
}

void FollowPersonalFoodFile(QWidget* owner)
{
    CPersonalFoodDb& foods = PersonalFoods();
    // Taken before Open, which changes the count; the difference shows whether foods were lost.
    const std::uint16_t before = foods.Count();
    const std::string path = PersonalFoodFilePath();
    foods.Open(path);
    const std::uint16_t now = foods.Count();
    bool lost = false;
    for (CKesView* view : DayViewShared().openViews) {
        // If the count falls from 12 to 10, the view is asked about the numbers from
        // kFirstPersonalFood + 10 up to + 12. It is asked before it follows the new file. Once one
        // view has lost a food the others are not asked, but they still follow.
        lost = lost || (now < before && view->UsesFoodsIn(static_cast<std::uint16_t>(kFirstPersonalFood + now),
                                                          static_cast<std::uint16_t>(kFirstPersonalFood + before)));
        view->FollowPersonalFoods();
    }
    if (!lost)
        return;
    // A file that can no longer be read or is no file says why, rather than
    // only that it holds fewer foods.
    const bool unused = foods.LastOutcome() == CPersonalFoodDb::Outcome::notAFile ||
                        foods.LastOutcome() == CPersonalFoodDb::Outcome::unreadable;
    const std::string text =
        unused ? PersonalFoodWarning(foods, path)
               : FormatMessage(UiText(figurel::strings::kPersonalFoodsLost).toStdString(),
                               {path, std::to_string(before), std::to_string(now)});
    QMessageBox(QMessageBox::Warning, AppTitle(), QString::fromStdString(text), QMessageBox::Ok, owner).exec();
}

CPersonalFoodWatch::CPersonalFoodWatch(std::function<QWidget*()> owner) : m_owner(std::move(owner))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &CPersonalFoodWatch::OnChanged);
    // Each signal starts the timer afresh, so OnChanged runs only after 100 ms without a change.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    m_seen = IdentityOf(PersonalFoodFilePath());
    Watch();
}

// The folder too: a file replaced whole (as every writer of the program
// replaces it) or made anew is seen there, and watched again.
void CPersonalFoodWatch::Watch()
{
    const QFileInfo file(QString::fromStdString(PersonalFoodFilePath()));
    if (!m_watcher.directories().contains(file.absolutePath()))
        m_watcher.addPath(file.absolutePath());
    // The watcher cannot take a missing file and lets go of one that is removed, so this is tried
    // again at each change.
    if (file.exists() && !m_watcher.files().contains(file.absoluteFilePath()))
        m_watcher.addPath(file.absoluteFilePath());
}

void CPersonalFoodWatch::OnChanged()
{
    // First, even if nothing is read afterwards, because a replaced file is no longer watched.
    Watch();
    const std::optional<FileIdentity> now = IdentityOf(PersonalFoodFilePath());
    if (now == m_seen)
        return;
    // Noted before following, because the warning box runs its own event loop, in which OnChanged
    // can be called again for the same change.
    m_seen = now;
    FollowPersonalFoodFile(m_owner());
}
