// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests share: a settings file of their own, removed before
// each case, and opening a dialog over stored settings and driving it as a
// user would.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "controls/dialog.h"
#include "data/profile_file.h"
#include "data/settings.h"

class CSpinButton;

class TestSettingsFile {
public:
    // Points FIGUREL_INI at a file in a folder of our own.
    void Install();
    QString Path() const { return m_folder.filePath(QStringLiteral("figurel.INI")); }
    // A path whose folder does not exist, so every write to it fails.
    QString UnwritablePath() const { return m_folder.filePath(QStringLiteral("missing/figurel.INI")); }
    QString UnwritableFolder() const { return m_folder.filePath(QStringLiteral("missing")); }

    void Remove();
    void Store(const QByteArray& text);
    // The file's bytes; empty when there is no file.
    QByteArray Text() const;
    CProfileFile Profile() const { return CProfileFile(Path().toStdString()); }
    // A stored integer, or kAbsent when the key is not there.
    int Int(const char* section, const char* key) const { return Profile().GetProfileInt(section, key, kAbsent); }

    static constexpr int kAbsent = -99999;

private:
    QTemporaryDir m_folder;
};

// The words of a text with single blanks between them.
QStringList Words(const char* spaced);

// Constructs the dialog from args and shows it, which runs its OnInitDialog.
template <class Dialog, class... Args>
std::unique_ptr<Dialog> OpenDialog(Args&&... args)
{
    auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog window not exposed");
    return dialog;
}

// The same with kilograms and centimetres chosen in the settings file.
template <class Dialog, class... Args>
std::unique_ptr<Dialog> OpenInKilograms(Args&&... args)
{
    CProfileFile profile = ProgramProfile();
    WriteBodyUnits(profile, BodyUnits::metric);
    return OpenDialog<Dialog>(std::forward<Args>(args)...);
}

// Clicks the half of a spin button that steps up or down: the upper or lower
// half, or on a spin lying on its side the right or left one.
void ClickSpin(CSpinButton* spin, bool up, int times = 1);
// Clicks one of the dialog's buttons, OK included, with the mouse.
void ClickButton(const CDialog& dialog, int id);
// Confirms the dialog with OK, or leaves it with Esc, and checks that it
// closed with that result.
void CloseWithOk(CDialog& dialog);
void CloseWithEsc(CDialog& dialog);

// Hands every Window that becomes the active modal one to answer, together
// with how many have come so far (1 for the first); answer closes it, so the
// next poll finds the next one a nested event loop opens.
template <class Window>
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(Window&, int)> answer) : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            ++m_answered;
            m_answer(*window, m_answered);
        });
        m_poll.start();
    }
    int Answered() const { return m_answered; }

private:
    std::function<void(Window&, int)> m_answer;
    QTimer m_poll;
    int m_answered = 0;
};

// The base of a dialog test class: each case starts with no settings file.
class DialogTestCase : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase() { m_settings.Install(); }
    void init() { m_settings.Remove(); }

protected:
    // Stores stored as the whole settings file (none when it is empty), then
    // opens the dialog.
    template <class Dialog, class... Args>
    std::unique_ptr<Dialog> OpenWith(const QByteArray& stored, Args&&... args)
    {
        if (!stored.isEmpty())
            m_settings.Store(stored);
        return OpenDialog<Dialog>(std::forward<Args>(args)...);
    }

    TestSettingsFile m_settings;
};
