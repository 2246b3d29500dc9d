#pragma once
// What assistive technology (a screen reader, over AT-SPI) reads from the
// controls we draw ourselves. Qt's own widgets (buttons, menus, boxes) are
// accessible already; these interfaces add our windows, labels, images,
// picture boxes and lines. Nothing drawn changes.
//
// - A window reads as a frame, or as a dialog when its definition says so, named
//   by its caption. A dialog's description is the text of its labels in reading
//   order, which a screen reader speaks when the dialog opens.
// - A label reads as static text: its caption as name (unless it was given an
//   accessible name) and as text. A label made a gauge reads as a value control.
// - An image reads as a picture named by its accessible name; without one it is
//   decoration, and says nothing.
// - A picture box reads as a panel named by its accessible name.
// - Controls are read in reading order (rows top to bottom, each left to right,
//   as laid out), not in the order they are drawn.

class QString;
class QWidget;

namespace ui {

// Registers the interfaces with Qt; call once, when the application is set up.
void installAccessibility();

// Has a screen reader speak `text` now, wherever the focus is: a notification
// appears in `window` (for assistive technology only: it draws nothing and
// takes no input) and keeps the text until the next one. For what happens by
// itself, such as the exchanges of a fight: a change of name or description
// is spoken only on the focused object, and Qt 6.4's bridge sends such changes
// in a form Orca cannot speak. Does nothing while no assistive technology
// listens.
void announce(QWidget *window, const QString &text);

// For a window about to go: `text` is told by the next window that shows
// (announceWhatWaits, which every game window calls as it shows): first in its
// description if it reads as a dialog, else announced in it.
void announceOnNextWindow(const QString &text);
void announceWhatWaits(QWidget *window);

// What a dialog's description says before the texts of its labels: what the
// window means, which its labels do not say.
void setSpokenLead(QWidget *window, const QString &text);

} // namespace ui
