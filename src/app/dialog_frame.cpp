#include "app/dialog_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace vorda::app {

namespace {

// Widens its dialog whenever it is shown or its caption changes, as the window manager cuts a caption that does not
// fit rather than widening the window.
class CaptionFitter : public QObject {
 public:
  explicit CaptionFitter(QDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange)) fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void fit() {
    const int needed = captionWidth(dialog_, dialog_.windowTitle());
    dialog_.setMinimumWidth(std::max(dialog_.minimumSizeHint().width(), needed));
    if (dialog_.width() < needed) dialog_.resize(needed, dialog_.height());
  }

  QDialog& dialog_;
};

}  // namespace

void frameAsDialog(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  new CaptionFitter(dialog);
}

int captionWidth(const QWidget& window, const QString& caption) {
  // The title bar's font where the platform names one; the window manager's is usually the bold of the usual font.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QStyle* style = window.style();
  const int bar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  // The window icon, the close button and the margins between them each take about a title bar's height.
  return QFontMetrics(font).horizontalAdvance(caption) + 3 * bar + 2 * frame;
}

}  // namespace vorda::app
