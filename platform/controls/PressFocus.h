// Which press gives a control the focus is the control's own decision. Qt gives a widget whose
// focus policy holds Qt::ClickFocus the focus on any press, before the press reaches it, while
// a control takes it by its own rules (a switch on a plain left press only, after its reaction
// to it). So while a press travels to a control, Qt sees no click focus in the control's
// policy; the control gets its policy back when the press arrives, and reads it to decide.
#pragma once

class QWidget;

namespace Platform {

// Watches the presses of the application, from the first control on; a second call while it
// watches does nothing.
void InstallPressFocusFilter();

// Stops watching, once the last control is gone; the application's events then pass as if
// no control had ever been made.
void RemovePressFocusFilter();

// The press is arriving at Control: gives back what its policy lent to the press's travel.
void PressArrived(const QWidget& Control);

} // namespace Platform
