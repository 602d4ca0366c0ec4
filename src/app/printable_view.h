#pragma once
// A view that prints itself: the Print and Print Preview commands of the active view.

class QPrinter;

namespace vorda::app {

class PrintableView {
 public:
  // Prints every page of the view's printout onto the printer.
  virtual void printTo(QPrinter& printer) = 0;

 protected:
  ~PrintableView() = default;
};

}  // namespace vorda::app
