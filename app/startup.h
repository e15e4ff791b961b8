#pragma once

// The application-wide look, set by main() before the main window is built: the font, and the
// style of the standard message boxes' buttons.
void installApplicationFont();
void installApplicationStyleSheet();
