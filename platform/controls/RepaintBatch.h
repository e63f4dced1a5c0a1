// Repaints asked for together, handed to Qt when the batch ends. A focus move marks every
// control of a form for repainting, while the look of few of them changes: a control whose
// window already holds what it would paint now is left out. Many that remain are one area
// per window: asked one by one, Qt merges the controls' rectangles into its dirty and flush
// regions one at a time, and that merging of many small separate rectangles costs more than
// painting them. One rectangle round them all repaints them, and with them whatever else lies
// inside it: the window's background between them, and any other widget there.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Platform {

class TRepaintBatch {
public:
    TRepaintBatch();
    ~TRepaintBatch();
    TRepaintBatch(const TRepaintBatch&) = delete;
    TRepaintBatch& operator=(const TRepaintBatch&) = delete;

    // Takes Widget's whole-area repaint into the innermost open batch and returns true;
    // returns false when no batch is open, and the caller asks Qt itself.
    static bool Gather(QWidget* Widget);

private:
    void Flush();

    std::vector<QPointer<QWidget>> FWidgets;
    TRepaintBatch* FOuter;
    // The event loop the batch was opened in. A handler that runs a loop of its own (a modal
    // dialog) must see its repaints done, not held until the batch ends.
    int FLoopLevel;
};

} // namespace Platform
