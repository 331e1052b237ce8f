// Text primitives of the listing graphics: a text at a world point, written
// as a text item of the graphic block in paper cm (items 2, 3, 9, 10 with
// the angle item 14) and, with an open plot stream, as a plot-file text
// entity.  The writers differ in whether the point is turned by the drawing
// rotation, in the alignment code and in the plot-file anchor.  Texts are
// cleaned of the quote bytes and line ends (they come from outside) and
// written between 0xAE and 0xAF; formatted texts are cut at 254 bytes.  No
// writer changes the bounding box.
//
// Each returns the result of its last listing write without a plot stream,
// else that of its last plot-file write; -1 when a stream's error indicator
// is set at its end.
#pragma once

// Point turned, " 14 angle 0", " 3 x y «text»"; plot anchor 7.
int Plot_Text_Rotated(double x, double y, const char *text);
// Point turned, " 14", " 10 x y x y 210 «text»"; plot anchor 5.
int Plot_Text_Centred_Rotated(double x, double y, const char *text);
// Point turned, " 14", " 10" aligned by the codes (vertical 0 bottom, 4
// middle, 2 top; horizontal 3 left, 4 centre, 1 right).
int Plot_Text_Format_Rotated(double x, double y, int vertical, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
// Not turned: " 2 x y «text»"; plot anchor 7, angle 0.
int Plot_Text(double x, double y, const char *text);
// Not turned, item 9 with 212; plot anchor 6.
int Plot_Text_Right_Middle(double x, double y, const char *text);
// Not turned, item 9 with 210; plot anchor 5.
int Plot_Text_Centre(double x, double y, const char *text);
// Not turned, item 9 with 466 (vertical text); plot anchor 5, angle 90.
int Plot_Text_Vertical(double x, double y, const char *text);
// Not turned, item 9 with 226; plot anchor 8.
int Plot_Text_Centre_Top(double x, double y, const char *text);
// Not turned, item 9 with 202; plot anchor 2, its y never mirrored.
int Plot_Text_Centre_Bottom(double x, double y, const char *text);
// Not turned, item 9 aligned by the codes; plot angle rotation + text angle.
int Plot_Text_Format(double x, double y, int vertical, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

// The alignment code and the plot anchor of the two codes.
int Plot_Text_Alignment(int vertical, int horizontal);
int Plot_Text_Anchor(int vertical, int horizontal);
