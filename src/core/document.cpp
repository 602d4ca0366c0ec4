#include "core/document.h"

#include <algorithm>

namespace vorda {

CVordaDoc::CVordaDoc() = default;

void CVordaDoc::addObserver(DocumentObserver* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void CVordaDoc::removeObserver(DocumentObserver* observer) { std::erase(observers_, observer); }

void CVordaDoc::updateAllViews(int hint) {
  // A view may unregister itself while it updates; walk a copy.
  const std::vector<DocumentObserver*> views = observers_;
  for (DocumentObserver* view : views) view->onUpdate(hint);
}

}  // namespace vorda
