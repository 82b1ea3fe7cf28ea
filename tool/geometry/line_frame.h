// Positions along a line, for cutting, trimming and extending it: a point's
// position is the line's start x1 plus its signed distance from the start
// along the line, found by turning the point about the start until the line
// is horizontal.
#pragma once

#include "JwwGaibu/MyFunc.h"

class TLineFrame {
 public:
  // The line from (x1, y1) towards (x2, y2); a line of no length runs along
  // the x axis.
  TLineFrame(double x1, double y1, double x2, double y2)
      : x1_(x1), y1_(y1), theta_(VectorAngle(x2 - x1, y2 - y1)) {}

  // The position of (x, y)'s projection onto the line.
  double Position(double x, double y) const {
    double rx = 0, ry = 0;
    RotatePointRad(x, y, x1_, y1_, -theta_, rx, ry);
    return rx;
  }
  // The point of the line at a position.
  void Projection(double position, double& x, double& y) const {
    RotatePointRad(position, y1_, x1_, y1_, theta_, x, y);
  }

 private:
  double x1_, y1_, theta_;
};
