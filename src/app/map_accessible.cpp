/*
 * Answers Qt's accessibility queries about the map. MapAccessible asks the view for its selected
 * province at each query and keeps one registered ProvinceAccessible for it, which comes before
 * the widget's ordinary children in count and index. The cached id and coordinates are mutable
 * because the const queries themselves bring them up to date. announceSelectedProvince takes the
 * same path through focusChild, so the interface exists before the focus event names it.
 */
#include "app/map_accessible.h"

#include <QAccessible>
#include <QWindow>

#include "app/vorda_view.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "map/hex_geometry.h"
#include "map/province_lines.h"
#include "qtcanvas/latin1.h"
#include "reports/province_description.h"

namespace vorda::app {

namespace {

// One province of a map, read while its map lives.
class ProvinceAccessible final : public QAccessibleInterface {
 public:
  ProvinceAccessible(CVordaView* view, int col, int row) : view_(view), col_(col), row_(row) {}

  bool isValid() const override { return !view_.isNull(); }
  // A province is not a QObject, so Qt cannot find this interface through an object; it must be
  // registered by hand and removed by its id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!view_) return {};
    switch (t) {
      case QAccessible::Name:
        return fromLatin1(provinceAccessibleName(view_->document(), col_, row_));
      case QAccessible::Description:
        return displayText(provinceDescription(view_->document(), col_, row_));
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!view_) return {};
    const QRect box = view_->provinceRect(col_, row_);
    // Screen readers work in screen coordinates, while provinceRect is relative to the viewport;
    // the size needs no change.
    return QRect(view_->viewport()->mapToGlobal(box.topLeft()), box.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // This is constant because MapAccessible makes an interface only for the selected province.
    state.selected = true;
    state.focused = view_ && view_->hasFocus();
    return state;
  }

 private:
  // The pointer turns null when the view is destroyed, so an interface that a client still holds
  // reports itself invalid and answers with empty values.
  QPointer<CVordaView> view_;
  int col_;
  int row_;
};

}  // namespace

std::string provinceAccessibleName(const CVordaDoc& doc, int col, int row) {
  std::string name = provinceNumberLabel(col, row);
  // This test must stay ahead of the terrain lookup, because it keeps coordinates outside the map
  // from being used as array indices.
  if (!isOnMap(doc, col, row) || isEmptyProvince(doc, col, row)) return name;
  const int terrain = doc.provinceTerrain[col][row];
  name += ' ' + provinceDisplayName(doc, col, row);
  // A terrain outside the name table is left out of the name rather than used as an index.
  if (terrain >= 0 && terrain < kTerrainCount) name += std::string(", ") + terrainName[terrain];
  name += ", " + wealthLine(doc, col, row);
  if (showsRuler(doc, col, row)) name += ", " + rulerLine(doc, col, row);
  return name;
}

MapAccessible::MapAccessible(CVordaView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

// The province's interface is registered separately from the map's, so it would stay in Qt's cache
// if it were not removed here.
MapAccessible::~MapAccessible() { dropProvince(); }

CVordaView* MapAccessible::view() const { return static_cast<CVordaView*>(widget()); }

void MapAccessible::dropProvince() const {
  // Deleting by id also destroys the object. An id of 0 means that none is registered, so calling
  // this twice does no harm.
  if (provinceId_ != 0) QAccessible::deleteAccessibleInterface(provinceId_);
  provinceId_ = 0;
  provinceCol_ = -1;
  provinceRow_ = -1;
}

// A province's interface keeps its name: a newly selected province gets an interface of its own, so that a screen
// reader takes it for the new focus rather than for a renamed one.
QAccessibleInterface* MapAccessible::province() const {
  const auto selected = view()->selectedProvince();
  if (!selected) {
    dropProvince();
    return nullptr;
  }
  // For an unchanged selection the same object is returned, so clients can compare pointers, as
  // indexOfChild does.
  if (provinceId_ != 0 && provinceCol_ == selected->first && provinceRow_ == selected->second) {
    return QAccessible::accessibleInterface(provinceId_);
  }
  // The old interface goes first, since its id is about to be overwritten and it could not be
  // removed afterwards.
  dropProvince();
  auto* made = new ProvinceAccessible(view(), selected->first, selected->second);
  // Registering hands the object to Qt's cache; from here on it may be removed only through
  // dropProvince, not by delete.
  provinceId_ = QAccessible::registerAccessibleInterface(made);
  provinceCol_ = selected->first;
  provinceRow_ = selected->second;
  return made;
}

int MapAccessible::childCount() const { return QAccessibleWidget::childCount() + (province() ? 1 : 0); }

QAccessibleInterface* MapAccessible::child(int index) const {
  QAccessibleInterface* selected = province();
  if (!selected) return QAccessibleWidget::child(index);
  // With a province selected the other children move up by one: index 1 is the widget's own child
  // 0. indexOfChild must apply the same shift in reverse.
  return index == 0 ? selected : QAccessibleWidget::child(index - 1);
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const {
  QAccessibleInterface* selected = province();
  if (!selected) return QAccessibleWidget::indexOfChild(child);
  if (child == selected) return 0;
  const int index = QAccessibleWidget::indexOfChild(child);
  // The -1 for an unknown child is passed on unshifted; adding 1 would turn it into 0, the
  // province's index.
  return index < 0 ? index : index + 1;
}

QAccessibleInterface* MapAccessible::focusChild() const {
  if (view()->hasFocus()) {
    if (QAccessibleInterface* selected = province()) return selected;
  }
  return QAccessibleWidget::focusChild();
}

QAccessibleInterface* MapAccessible::childAt(int x, int y) const {
  QAccessibleInterface* selected = province();
  // The province is tried before the child widgets, in screen coordinates like those of its rect.
  if (selected && selected->rect().contains(x, y)) return selected;
  return QAccessibleWidget::childAt(x, y);
}

void announceSelectedProvince(CVordaView& view) {
  // Without a listening client no interface is made at all, and a map without the focus must not
  // claim it.
  if (!QAccessible::isActive() || !view.hasFocus()) return;
  QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&view);
  QAccessibleInterface* selected = map ? map->focusChild() : nullptr;
  // With no province selected, focusChild falls back to the widget's answer, which can be the map
  // itself; then there is no province to announce.
  if (!selected || selected == map) return;
  QAccessibleEvent focus(selected, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace vorda::app
