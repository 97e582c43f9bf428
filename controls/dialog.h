// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog built from its template, with the handlers dialogs override.
#pragma once

#include <QDialog>
#include <QString>

#include <map>

#include "controls/dialog_builder.h"
#include "data/body_units.h"

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum : int { IDOK = 1, IDCANCEL = 2 };

    explicit CDialog(unsigned templateId, QWidget* parent = nullptr);

    // Initialises the dialog, then runs it; returns IDOK or IDCANCEL.
    int DoModal();
    // Runs OnInitDialog, once; DoModal and showing do it too.
    void InitDialog();

    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* Item(int id) const
    {
        return qobject_cast<T*>(GetDlgItem(id));
    }
    void SetDlgItemText(int id, const QString& text);
    QString GetDlgItemText(int id) const;

    // Over the parent window, or over the screen without one.
    void CenterWindow();
    void EndDialog(int result);

    unsigned TemplateId() const { return m_template.id; }
    const CDialogUnits& Units() const { return m_units; }
    // The units the dialog measures the user in, chosen when it was made.
    BodyUnits BodyUnitsShown() const { return m_bodyUnits; }

protected:
    // Fills the controls; false when it has put the focus somewhere itself.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // Esc and the window's close button.
    void reject() override { OnCancel(); }
    void accept() override { OnOK(); }
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const BodyUnits m_bodyUnits;
    const figurel::res::DialogTemplate& m_template;
    CDialogUnits m_units;
    std::map<int, QWidget*> m_items;
    bool m_initialised = false;
};
