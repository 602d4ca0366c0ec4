#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace vorda::app {

// Gives a modal dialog the frame of a dialog: a title and a close button, no minimise or maximise button, and at
// least the width its caption needs in the title bar, however the caption changes later. Every dialog of the
// program goes through here, so that the frames of all of them agree.
void frameAsDialog(QDialog& dialog);

// The width a window needs so that the title bar shows `caption` whole beside the frame's own buttons.
int captionWidth(const QWidget& window, const QString& caption);

}  // namespace vorda::app
