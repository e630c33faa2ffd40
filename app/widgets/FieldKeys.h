#pragma once
// Keys held with Alt are meant for a control's access key, never for a text field: one that no control takes (Alt+J)
// must not type its letter over a selected path.

class QWidget;

// A key pressed with Alt and not Ctrl types nothing into the field (a line edit, or a box with one inside, which hands
// its keys on to it). Alt with Ctrl is AltGr on Windows, which types the characters of a key's third level, and Ctrl
// alone types nothing anyway; every key that moves, selects or edits still does.
void TypeNothingWithAlt(QWidget* field);
