#pragma once
// Assistive technology's view of the program's own painted panes: the text views read as text with a line cursor,
// and the map as a canvas whose selected province is its focus child. Qt's accessibility bridge asks for these
// interfaces through a factory, installed once by the first pane created.

namespace vorda::app {

void installViewAccessibility();

}  // namespace vorda::app
