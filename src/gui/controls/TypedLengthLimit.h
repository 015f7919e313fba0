#pragma once

class QLineEdit;

// Limits what the user types into box to maxTyped characters, leaving text set from code whole.
//
// QLineEdit::setMaxLength would cut text set from code as well, so that a stored name longer
// than the limit (eighteen single-byte letters fill a nine-character field) would lose its end
// on the next write. Instead an edit by the user (typing, an input method's text, pasting) keeps
// only as much of what it inserts as fits into maxTyped characters, or into the text's length
// before the edit where that is longer: an over-long stored name can be shortened and its
// letters replaced, but not lengthened. Removes any maximum length the box had.
void LimitTypedLength(QLineEdit& box, int maxTyped);
