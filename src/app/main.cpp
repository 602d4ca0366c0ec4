// vorda: the desktop program. Start-up reads the settings before the first window exists, so that the first turn
// opened already uses them; then the main window opens the file named on the command line, nothing for "-e" or
// "/e", or asks for a file.

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QStringList>
#include <clocale>

#include "app/app_data.h"
#include "app/last_resort.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/qt_host.h"
#include "app/vorda_app.h"

namespace {

bool opensNothing(const QString& argument) {
  return argument.size() >= 2 && (argument[0] == QLatin1Char('-') || argument[0] == QLatin1Char('/')) &&
         argument[1].toLower() == QLatin1Char('e');
}

// Dialogs and message boxes stand on light grey with black text.
void setDialogColours() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(palette, "QDialog");
}

}  // namespace

int main(int argc, char* argv[]) {
  vorda::app::VordaApplication application(argc, argv);
  // Qt takes the user's locale for everything; the game's texts and files are written with the C library's
  // formats ("%4.2f", "%f") and must keep the decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Vorda"));
  QApplication::setOrganizationName(QStringLiteral("Vorda"));
  setDialogColours();

  vorda::app::QSettingsStore store(vorda::app::defaultSettingsPath());
  vorda::app::CVordaApp app(store, vorda::app::defaultHeraldryDirectory().toStdString());
  vorda::app::CMainFrame window(app);
  store.setFailureReport(
      [&window](const QString& message) { QMessageBox::warning(&window, QStringLiteral("Vorda"), message); });
  application.setFailureHandler(
      [&app, &window](const std::string& what) { vorda::app::recoverFromFailure(app, window.host(), what); });
  window.show();

  const QStringList arguments = QApplication::arguments().mid(1);
  try {
    if (arguments.isEmpty()) {
      window.showOpenDialog();
    } else if (!opensNothing(arguments.first())) {
      window.openFile(arguments.join(QLatin1Char(' ')));
    }
  } catch (const std::exception& error) {
    application.handleFailure(error.what());
  }
  return QApplication::exec();
}
