#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "ui/table/ControlTable.h"

namespace zorvel {

// A picture of the resources, stretched to its frame or centred in it. Drawn
// transparent, the colour of its bottom-left pixel lets what lies beneath show through,
// as the eyedroppers' white ground does at rest.
class QtPictureWidget : public QWidget {
 public:
  QtPictureWidget(const TControlSpec& row, QWidget* parent);

  void SetTransparent(bool transparent);

  // Mouse reports for the eyedroppers.
  std::function<void()> Pressed;
  std::function<void()> Moved;
  std::function<void()> Released;
  std::function<void()> WindowLeft;  // the window lost the user, the mouse with it

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const TControlSpec& row_;
  QPixmap picture_;
  QPixmap seeThrough_;
  bool transparent_;
};

}  // namespace zorvel
