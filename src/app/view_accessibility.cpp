/*
 * Registers one factory with Qt that picks the accessible interface from the type of the pane
 * itself and ignores the class name.
 */
#include "app/view_accessibility.h"

#include <QAccessible>

#include "app/map_accessible.h"
#include "app/text_view_accessible.h"
#include "app/vorda_view.h"

namespace vorda::app {

namespace {

QAccessibleInterface* paneAccessible(const QString&, QObject* object) {
  if (auto* text = qobject_cast<CVordaTextView*>(object)) return new TextViewAccessible(text);
  if (auto* map = qobject_cast<CVordaView*>(object)) return new MapAccessible(map);
  return nullptr;
}

}  // namespace

void installViewAccessibility() {
  // A static local is initialised once, so later calls do not install again.
  static const bool installed = [] {
    QAccessible::installFactory(&paneAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace vorda::app
