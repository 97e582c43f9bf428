// The day view: the window in which one day is shown and edited.
#pragma once

#include <QWidget>

#include "controls/command_target.h"
#include "data/document.h"

class CKesView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    // The view edits document, which must outlive it.
    explicit CKesView(CKesDoc& document, QWidget* parent = nullptr);
    ~CKesView() override;

    // Lays out (the first view of a run computes the layout from its size,
    // so show its frame maximised first), fills the lists, totals the day
    // and asks what the first run must know.
    void OnInitialUpdate();

    CKesDoc& GetDocument() const { return m_document; }

    bool OnCommand(int id) override;
    bool OnUpdateCommandUI(int id, CCmdUI& ui) override;

    // The day view that last had the focus, or nullptr.
    static CKesView* CurrentView();

signals:
    // The selected food changed; its energy is the selected item energy.
    void SelectedItemChanged();
    // The document's modified flag may have changed.
    void DocumentChanged();

private:
    CKesDoc& m_document;
};
