#pragma once
// English ordinal suffixes, as the army listings write "1st", "12th", "22nd".

namespace vorda {

constexpr const char* ordinalSuffix(int n) {
  const int lastTwo = n % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace vorda
