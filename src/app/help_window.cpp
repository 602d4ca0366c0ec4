/*
 * Shows help pages in a top-level window, a text browser under a small tool bar; relative page
 * names given to showPage() are looked up in the data directory's help folder.
 */
#include "app/help_window.h"

#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_data.h"

namespace vorda::app {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("Vorda Help"));
  browser_->setSearchPaths({dataDirectory() + QStringLiteral("/help")});
  // Web links go to the desktop's browser; otherwise the text browser would try to load them
  // itself.
  browser_->setOpenExternalLinks(true);
  auto* tools = new QToolBar(this);
  tools->addAction(QStringLiteral("&Contents"), this, [this] { showPage(QStringLiteral("index.html")); });
  tools->addAction(QStringLiteral("&Back"), browser_, &QTextBrowser::backward);
  tools->addAction(QStringLiteral("&Forward"), browser_, &QTextBrowser::forward);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tools);
  layout->addWidget(browser_);
  resize(640, 560);
}

void HelpWindow::showPage(const QString& page) { browser_->setSource(QUrl(page)); }

// Taken from the loaded page, unlike the fixed window caption.
QString HelpWindow::shownTitle() const { return browser_->documentTitle(); }

}  // namespace vorda::app
