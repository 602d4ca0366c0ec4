#pragma once
// The map as assistive technology sees it: a canvas whose one child, and focus child while the map has the focus,
// is the selected province, named as its hexagon's label reads ("1207 Ordor, Desert, 10g/69% #3") and described
// by everything known about it. The map owns the province's interface while that province stays selected; Qt's
// accessibility cache owns the map's.

#include <QAccessibleWidget>
#include <QPointer>
#include <string>

#include "core/document.h"

namespace vorda::app {

class CVordaView;

// The number, name, terrain and wealth line of a known province, and its own ruler when it has one; an unexplored
// province shows only its number.
std::string provinceAccessibleName(const CVordaDoc& doc, int col, int row);

class MapAccessible : public QAccessibleWidget {
 public:
  explicit MapAccessible(CVordaView* view);
  ~MapAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  CVordaView* view() const;
  // The selected province's interface, made anew when the selection moved; null while none is selected.
  QAccessibleInterface* province() const;
  void dropProvince() const;

  mutable QAccessible::Id provinceId_ = 0;
  mutable int provinceCol_ = -1;
  mutable int provinceRow_ = -1;
};

// The selection moved, or the map took the focus: assistive technology hears of the province now in focus.
void announceSelectedProvince(CVordaView& view);

}  // namespace vorda::app
