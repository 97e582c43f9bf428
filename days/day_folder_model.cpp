// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/day_folder_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "data/rda_bands.h"
#include "days/day_date.h"
#include "res/strings/string_ids.h"

using namespace figurel::strings;

namespace {

// A quiet moment after the last change in the folder.
constexpr int kRescanDelayMs = 150;

// From this column on, column minus kFirstValueColumn is the index of the nutrient value.
constexpr int kFirstValueColumn = CDayFolderModel::kWeight;

// What tells a changed file from the one read: size, time and inode,
// read without opening it, so a pipe or device is never waited on. A
// symbolic link that leads nowhere is the link's, to be listed unreadable.
bool StatOf(const QString& path, qint64& size, qint64& modified, quint64& inode)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    // stat follows a link; only when that fails does lstat look at the link itself. Both fail when
    // the name is gone.
    if (::stat(name.constData(), &info) != 0 && ::lstat(name.constData(), &info) != 0)
        return false;
    size = static_cast<qint64>(info.st_size);
    // Whole milliseconds, the unit Scan hands to QDateTime.
    modified = static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    inode = static_cast<quint64>(info.st_ino);
    return true;
}

}  // namespace

CDayFolderModel::CDayFolderModel(const CNutrients& reference, QObject* parent)
    : QAbstractTableModel(parent), m_reference(reference)
{
    // Starting a running timer begins its wait anew, so a burst of changes in the folder ends in
    // one scan after the last of them.
    m_rescan.setSingleShot(true);
    m_rescan.setInterval(kRescanDelayMs);
    connect(&m_rescan, &QTimer::timeout, this, &CDayFolderModel::Rescan);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_rescan, qOverload<>(&QTimer::start));
}

bool CDayFolderModel::SetFolder(const QString& folder)
{
    if (!m_folder.isEmpty())
        m_watcher.removePath(m_folder);
    // The old days must go before the folder changes: Scan recognizes known files by name alone,
    // not by folder, and PathOf would join old names to the new folder.
    beginResetModel();
    m_days.clear();
    m_folder = QDir(folder).absolutePath();
    endResetModel();
    const bool readable = QFileInfo(m_folder).isDir() && QFileInfo(m_folder).isReadable();
    // Watching starts before the scan, so a change made while it runs still brings a rescan.
    if (readable) {
        m_watcher.addPath(m_folder);
        Scan();
    } else {
        // No scan follows here, so the average of the now empty list and the signal are seen to
        // directly.
        UpdateAverage();
        emit DaysChanged();
    }
    return readable;
}

void CDayFolderModel::Rescan()
{
    if (!m_folder.isEmpty())
        Scan();
}

void CDayFolderModel::Scan()
{
    // The last readings by file name, so that unchanged files need not be read again. They are
    // moved out of m_days, whose rows are not to be used until the new list replaces them.
    std::map<QString, Day> old;
    for (Day& day : m_days)
        old.emplace(day.fileName, std::move(day));

    // "*.fg3", without the hidden temporary files of saves; pipes and
    // devices too, which are listed as unreadable rather than left out.
    const QStringList names = QDir(m_folder).entryList({UiText(kDayFilePattern)}, QDir::Files | QDir::System);
    std::vector<Day> days;
    days.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        Day day;
        day.fileName = name;
        const QString path = m_folder + QLatin1Char('/') + name;
        if (!StatOf(path, day.size, day.modified, day.inode))
            continue;  // gone since it was listed
        const auto known = old.find(name);
        // The inode also tells apart a file replaced by another of the same size and time. A match
        // keeps the whole earlier entry, its date and reading included.
        if (known != old.end() && known->second.size == day.size && known->second.modified == day.modified &&
            known->second.inode == day.inode) {
            days.push_back(std::move(known->second));
            continue;
        }
        day.date = DayFileDate(name, QDateTime::fromMSecsSinceEpoch(day.modified));
        day.row = ReadDayRow(QFile::encodeName(path).toStdString(), QFile::encodeName(name).toStdString());
        days.push_back(std::move(day));
    }

    // A reset drops the views' persistent indexes, so Reorder can run here without the remapping
    // that sort does.
    beginResetModel();
    m_days = std::move(days);
    Reorder();
    UpdateAverage();
    endResetModel();
    // Sent after the reset has ended, so that listeners find the new rows and average in place.
    emit DaysChanged();
}

// Unreadable days are handed over as well. The result can be empty, which AverageCell checks for.
void CDayFolderModel::UpdateAverage()
{
    std::vector<DayRow> rows;
    rows.reserve(m_days.size());
    for (const Day& day : m_days)
        rows.push_back(day.row);
    m_average = AverageOfDays(rows);
}

int CDayFolderModel::rowCount(const QModelIndex& parent) const
{
    // The extra row is the average, at row DayCount() below the days; it is there even for an
    // empty folder. Cells have no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : DayCount() + 1;
}

int CDayFolderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

const CDayFolderModel::Day* CDayFolderModel::DayAt(int row) const
{
    // The average row gives nullptr too, which is how data tells it from a day.
    return row >= 0 && row < DayCount() ? &m_days[static_cast<std::size_t>(row)] : nullptr;
}

QString CDayFolderModel::PathOf(const Day& day) const
{
    return m_folder + QLatin1Char('/') + day.fileName;
}

// -1 when no day has that name.
int CDayFolderModel::RowOf(const QString& fileName) const
{
    const auto found =
        std::find_if(m_days.begin(), m_days.end(), [&fileName](const Day& day) { return day.fileName == fileName; });
    return found == m_days.end() ? -1 : static_cast<int>(found - m_days.begin());
}

std::vector<DayRow> CDayFolderModel::RowsShown() const
{
    std::vector<DayRow> rows;
    rows.reserve(m_days.size());
    for (const Day& day : m_days)
        rows.push_back(day.row);
    return rows;
}

int CDayFolderModel::UnreadableCount() const
{
    return static_cast<int>(
        std::count_if(m_days.begin(), m_days.end(), [](const Day& day) { return !day.row.Readable(); }));
}

QVariant CDayFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Day* day = DayAt(index.row());
    // Numbers are set to the right, those of the average row too. An unreadable day is left out
    // because its foods column holds a message.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= kFoods && (!day || day->row.Readable()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                        : QVariant();
    if (role == Qt::ToolTipRole && day && !day->row.Readable())
        return QString::fromStdString(day->row.Reason());
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return day ? Cell(*day, index.column()) : AverageCell(index.column());
}

QVariant CDayFolderModel::Cell(const Day& day, int column) const
{
    if (column == kFile)
        return day.fileName;
    if (column == kDate)
        return day.date.toString(Qt::ISODate);
    // Such a day has no totals to show: the foods column carries the reason and the other value
    // columns stay blank.
    if (!day.row.Readable()) {
        if (column != kFoods)
            return {};
        // On one line; the tip has the message as it is.
        return UiText(kDaysUnreadableRow).arg(QString::fromStdString(day.row.Reason()).replace(u'\n', u' '));
    }
    if (column == kFoods)
        return QString::number(day.row.foods);
    // The leading :: takes the global nutrient index, not a column number of this class.
    if (column == kEnergyRda)
        return QString::number(RdaPercent(day.row.totals[::kEnergy], m_reference[::kEnergy])) + QLatin1Char('%');
    return QString::number(day.row.totals[column - kFirstValueColumn]);
}

QVariant CDayFolderModel::AverageCell(int column) const
{
    if (column == kFile)
        return UiText(kDaysAverageRow).arg(m_average ? m_average->days : 0);
    // Without an average only the first column has text, with a count of 0 days.
    if (!m_average || column == kDate)
        return {};
    if (column == kFoods)
        return ShownNumber(QString::fromStdString(m_average->foods));
    if (column == kEnergyRda)
        return QString::number(RdaPercent(m_average->values[::kEnergy], m_reference[::kEnergy])) + QLatin1Char('%');
    return QString::number(m_average->values[column - kFirstValueColumn]);
}

QVariant CDayFolderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kFile:
        return UiText(kDaysColumnFile);
    case kDate:
        return UiText(kDaysColumnDate);
    case kFoods:
        return UiText(kDaysColumnFoods);
    case kEnergyRda:
        return UiText(kDaysColumnEnergyRda);
    // The names and the short units must each have consecutive string ids in the order of the
    // nutrient values, since the index is simply added to the first id.
    default: {
        const int nutrient = section - kFirstValueColumn;
        return UiText(kFirstNutrientName + static_cast<unsigned>(nutrient)) + QStringLiteral(" (") +
               UiText(kFirstShortUnit + static_cast<unsigned>(nutrient)) + QLatin1Char(')');
    }
    }
}

void CDayFolderModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the table, such as -1, leaves the present order alone.
    if (column < 0 || column >= kColumnCount)
        return;
    // Kept in the members because Scan orders its new list by them too.
    m_sortColumn = column;
    m_sortOrder = order;
    // The order matters: announce the change, note what the persistent indexes point at, reorder,
    // move them, then announce the end. Selections and the current cell then stay with their
    // files.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(before.size()));
    // File names identify the days across the reordering, as row numbers do not. A null string
    // stands for the average row.
    for (const QModelIndex& index : before)
        names.push_back(DayAt(index.row()) ? DayAt(index.row())->fileName : QString());
    Reorder();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // The average row is not part of the sorting and keeps its place below the days.
        const int row = names[static_cast<std::size_t>(i)].isNull() ? DayCount()
                                                                     : RowOf(names[static_cast<std::size_t>(i)]);
        after << index(row, before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

qint64 CDayFolderModel::NumberKey(const Day& day, int column) const
{
    // -1 sets an unreadable day apart from a readable one with a value of 0.
    if (!day.row.Readable())
        return -1;
    if (column == kFoods)
        return day.row.foods;
    if (column == kEnergyRda)
        return RdaPercent(day.row.totals[::kEnergy], m_reference[::kEnergy]);
    return day.row.totals[column - kFirstValueColumn];
}

void CDayFolderModel::Reorder()
{
    // Unreadable days sort below every readable one; equal keys keep the
    // files in name order.
    const int column = m_sortColumn;
    const auto less = [this, column](const Day& a, const Day& b) {
        // Unreadable days have a name and a date as well, so these two columns sort them in among
        // the others. Both return before NumberKey, which has no key for them.
        if (column == kFile)
            return a.fileName < b.fileName;
        if (column == kDate)
            return a.date != b.date ? a.date < b.date : a.fileName < b.fileName;
        const qint64 ka = NumberKey(a, column), kb = NumberKey(b, column);
        return ka != kb ? ka < kb : a.fileName < b.fileName;
    };
    // Descending order swaps the arguments instead of negating less: a negated less would call
    // equal elements smaller than each other, which std::sort does not allow.
    if (m_sortOrder == Qt::AscendingOrder)
        std::sort(m_days.begin(), m_days.end(), less);
    else
        std::sort(m_days.begin(), m_days.end(), [&less](const Day& a, const Day& b) { return less(b, a); });
}
