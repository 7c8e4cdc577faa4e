// Where the keys go in a tree of screens: each screen opens its sub-screens
// as dialogs it parents, so the deepest one showing is the one the user is
// looking at.
#pragma once

class QWidget;

// The deepest visible dialog below `root` (through visible dialogs only),
// or `root` itself when none of its dialogs shows.
QWidget* topScreenOf(QWidget* root);
