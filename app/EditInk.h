#pragma once

class QLineEdit;

// The font colour of an edit box on the source-data page: the palette's text colour at start,
// red once its number was rejected, black once its text changed. Where the palette around the
// box is light they are exactly that; where black would not read on the box, "black" is the
// palette's own text colour and the red is lightened until it reads at 3 : 1, keeping its hue.
// A coloured box follows a palette change at once.
enum class EditInk { Start, Rejected, Changed };

void SetEditInk(QLineEdit* edit, EditInk ink);
