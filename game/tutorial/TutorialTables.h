#pragma once

// What each tutorial part sets up, by part number.  Every lookup is bounds-checked: a part
// outside the tables (the rest states after the last part) walks nowhere and shows nothing.
namespace TutorialTables {

// The text box row: 1 at the top of the screen, -1 at the bottom.
int BoxPosition(int part);
// 0: no walking, 1: hotspots only, 2: floor only, 3: both.
int WalkState(int part);
// The gesture indicator the part shows, or -1.
int IndicatorToShow(int part);

} // namespace TutorialTables
