#pragma once
// The map view's two dialogs: Set View Origin (the column at the left edge) and Set Print Area. Both store their
// values in the view on OK; Cancel changes nothing.

class QWidget;

namespace vorda::app {

class CVordaView;

bool runSetOriginDialog(QWidget* parent, CVordaView& view);
bool runPrintAreaDialog(QWidget* parent, CVordaView& view);

}  // namespace vorda::app
