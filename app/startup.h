#pragma once

// The application-wide look, set by main() before the main window is built: the font, the
// style of the standard message boxes' buttons and the colours of every drop-down list.
void installApplicationFont();
void installApplicationStyleSheet();
