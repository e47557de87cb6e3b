#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/view/QtColorDialog.h"
#include "platform/linux/view/QtFormView.h"
#include "platform/linux/view/QtOpenPictureDialog.h"
#include "platform/linux/view/QtScreenAccess.h"
#include "tests/ui/FakeFormServices.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

// The main window's view on a form whose dialogs, pictures and screen are the real Qt
// ones; files, dates, the desktop, the install and the window host are fakes, so a test
// sees what each action did to the form.
class QtFormViewTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>(TForm1Services{
        colours_, fakes_.FontDialog, pictureDialog_, pictures_, screen_, fakes_.Desktop, fakes_.Files, fakes_.Dates,
        fakes_.Clock, fakes_.Errors, fakes_.Host, fakes_.About, fakes_.Calendars, fakes_.Schedule, Install()});
    form_->FormCreate();
    form_->IsMainForm = true;
    client_ = std::make_unique<QWidget>();
    client_->setFixedSize(MainFormTable().ClientWidth, MainFormTable().ClientHeight);
    BuildMainFormView(*client_, *form_, [this](const std::function<void()>& handler) {
      try {
        handler();
      } catch (const std::exception& error) {
        ShowErrorBox(fakes_.Errors, error);
      }
    });
    client_->show();
  }

  void TearDown() override {
    client_.reset();
    form_.reset();
  }

  template <typename T = QWidget>
  T* Widget(const char* name) {
    T* widget = client_->findChild<T*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }

  // The colour a widget shows at its centre, as drawn.
  static QColor ShownColour(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  // Runs `answer` on the colour dialog once it is open and modal.
  static void WhenColourDialogOpens(std::function<void(QColorDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      answer(*dialog);
    });
  }

  TInstallRunner Install() {
    return [this](const TCalendarStyle& style, int, const TDate&, const TCalendarChoice&) {
      installs_.push_back(style);
      return TSourceStates{};
    };
  }

  TFormFixture fakes_;
  QtColorDialog colours_;
  QtPictureLoader pictures_;
  QtOpenPictureDialog pictureDialog_{pictures_};
  QtScreenAccess screen_;
  std::vector<TCalendarStyle> installs_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<QWidget> client_;
};

}  // namespace zorvel
