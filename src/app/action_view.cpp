#include "app/action_view.h"

namespace vorda::app {

const std::vector<std::string>& CActionView::documentLines() { return doc().summaryLines; }

bool CActionView::acceptsHint(int hint) const { return hint == 0 || (hint & (1 | 4)) != 0; }

void CActionView::leftClick(QPoint, Qt::KeyboardModifiers) {}

}  // namespace vorda::app
