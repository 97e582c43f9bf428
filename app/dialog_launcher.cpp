#include "app/dialog_launcher.h"

#include <functional>
#include <utility>
#include <vector>

#include "controls/dialog.h"

namespace {

using Factory = std::function<std::unique_ptr<CDialog>(QWidget*)>;

template <class T>
Factory Make()
{
    return [](QWidget* parent) { return std::make_unique<T>(parent); };
}

// One entry per dialog; keep the names in the order of the Tools menu.
const std::vector<std::pair<const char*, Factory>>& Dialogs()
{
    static const std::vector<std::pair<const char*, Factory>> dialogs = {
    };
    return dialogs;
}

}  // namespace

std::unique_ptr<CDialog> MakeDialogByName(const QString& name, QWidget* parent)
{
    for (const auto& [dialogName, factory] : Dialogs())
        if (name == QLatin1String(dialogName))
            return factory(parent);
    return nullptr;
}

QStringList DialogNames()
{
    QStringList names;
    for (const auto& entry : Dialogs())
        names << QString::fromLatin1(entry.first);
    return names;
}
