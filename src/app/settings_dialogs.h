#pragma once
// The four dialogs of the Options menu, over the engine's models: printout scaling, borders, provincial tags and
// the heraldry directory. Each returns true when the player pressed OK and the values were stored.

#include "core/host.h"
#include "core/settings.h"

class QWidget;

namespace vorda::app {

bool runScalingDialog(QWidget* parent, Settings& settings, SettingsStore& store);
bool runBordersDialog(QWidget* parent, Settings& settings, SettingsStore& store);
bool runTagsDialog(QWidget* parent, Settings& settings, SettingsStore& store);
bool runHeraldryDirectoryDialog(QWidget* parent, Settings& settings, SettingsStore& store, Host& host);

}  // namespace vorda::app
