#pragma once

class QScrollArea;
class QWidget;

// A scroll area shows its content as it takes it, and showing styles the content's whole tree
// at once, even in a hidden window: a form built into the content would be styled before the
// first paint. Its children are built into a parentless holder instead; this hands the area the
// content alone, then moves the holder's children into it, in their order, to be styled when
// first shown. Call it once the form's sheet is set, as the content is styled now.
void setScrollContent(QScrollArea *area, QWidget *content, QWidget *holder);
