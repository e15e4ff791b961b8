#pragma once

// The application-wide look, set by main(): the font before the main window is built, the
// message-box button style after it is shown.
void installApplicationFont();
void installApplicationStyleSheet();
