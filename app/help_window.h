// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the manual's contents, its keyword index and a search
// over every page beside the page shown, with Back, Forward, Home and Print.
#pragma once

#include <QWidget>

class CHelpPageView;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QUrl;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // "page.html" or "page.html#anchor".
    void ShowTopic(const QString& topic);
    // The Index tab, its keyword field ready for typing.
    void ShowIndex();
    // The topic shown now.
    QString Topic() const;

    CHelpPageView& Browser() const { return *m_browser; }
    QLineEdit& IndexField() const { return *m_indexField; }
    QListWidget& IndexList() const { return *m_indexList; }
    QLineEdit& SearchField() const { return *m_searchField; }
    QListWidget& SearchResults() const { return *m_searchResults; }
    QTreeWidget& Contents() const { return *m_contents; }

    // Prints the page shown, after the print dialog.
    void PrintTopic();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SideWidth() const;
    QWidget* MakeIndexTab();
    QWidget* MakeSearchTab();
    void FillContents();
    // The contents show where the page shown stands.
    void FollowSource(const QUrl& url);
    void FollowIndexTyping(const QString& text);
    void RunSearch();
    void OpenItemTopic(const class QListWidgetItem* item);
    // The contents, the index's field or the search's field, as the tab shown.
    void FocusTab();

    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QLineEdit* m_indexField;
    QListWidget* m_indexList;
    QLineEdit* m_searchField;
    QListWidget* m_searchResults;
    CHelpPageView* m_browser;
    // The words last searched for, found again on the page opened from the results.
    QString m_searchedWords;
};
