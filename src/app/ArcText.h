#pragma once
// A text written along a circular arc, each character rotated to follow the
// circle, with a shadow (the game screen's title).
//
// Positions, sizes and the radius are in twips of the target, as the windows
// give them; the painter draws in pixels. Angles are degrees, 0 straight
// above the centre and growing clockwise on the screen.

#include <QString>

class QPainter;

namespace tavlero {

// Writes text centred on centreAngle along the circle around (centreX,
// centreY). The painter's current font is the target's font: it measures the
// text and its boldness carries over. Characters are drawn in the title font
// (first font name string) at fontSize points, in the title text colour with a
// shadow in the prize highlight colour.
void DrawTextOnArc(QPainter& target, const QString& text, int centreX, int centreY, int radius,
                   double centreAngle, int fontSize);

// The point at angle on the ellipse with the given radii around the centre.
void PointOnCircle(int centreX, int centreY, double angle, int radiusX, int radiusY, int& x, int& y);

// Draws one character at (x, y) turned clockwise by 360 - angle degrees
// (angle counts counter-clockwise, as a text escapement does), in fontName at
// size points: first its shadow, then the character.
void DrawRotatedChar(int angle, QPainter& target, const QString& fontName, float size, int x, int y,
                     const QString& ch);

}  // namespace tavlero
