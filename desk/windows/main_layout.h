/*
 * Holds the places of the main window and its working controls as left, top, width and height, in
 * the twips that the decoration also uses. The decoration has its own numbers for the lines and
 * the frame around these controls, so the two must be changed together.
 */
#pragma once

#include "core/lib/base/text.h"
#include "desk/windows/place.h"

/// The main window, and those of its controls that do something.
namespace zu::desk::layout {

inline constexpr TextView caption = u"Αμοιβές Μηχανικών - Φορολογικά";
inline constexpr Place window = {510, 735, 8745, 6240};

inline constexpr Place newStudyButton = {2400, 1320, 1095, 375};
inline constexpr Place printButton = {2400, 1800, 1095, 375};
inline constexpr Place exportButton = {2400, 2280, 1095, 375};
inline constexpr Place exitButton = {2400, 2760, 1095, 375};
inline constexpr Place helpButton = {2400, 3240, 1095, 375};

// The decoration's line to this button runs at 1207, its middle: 1080 + 255 / 2.
inline constexpr Place paperButton = {3960, 1080, 255, 255};
inline constexpr Place paperLabel = {4320, 1080, 495, 255};
inline constexpr Place fontButton = {3960, 1440, 1335, 255};
inline constexpr Place fontName = {3960, 1800, 1335, 285};
inline constexpr Place notesBox = {3960, 2340, 255, 255};
inline constexpr Place printingNoteButton = {5400, 2160, 1335, 495};
inline constexpr Place keyboardNoteButton = {4800, 2880, 1935, 495};

// Both preview buttons lie within the decoration's frame, which spans 6840 to 8520 across and 2040
// to 3480 down.
inline constexpr Place firstLinesButton = {6960, 2520, 1455, 375};
inline constexpr Place wholeTextButton = {6960, 3000, 1455, 375};
inline constexpr Place previewHeading = {4200, 3480, 1815, 240};
inline constexpr Place previewList = {0, 3720, window.width, 2400};

}  // namespace zu::desk::layout
