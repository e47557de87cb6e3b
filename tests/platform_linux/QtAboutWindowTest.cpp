#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/linux/view/QtAboutWindow.h"
#include "tests/ui/AboutKeyCases.h"

namespace zorvel {
namespace {

// A key pressed while the window is up modally; a window the key left open is closed
// by its close box afterwards.
TEST(QtAboutWindow, EnterPressesTheFocusedButtonAndEscClosesNothing) {
  QWidget main;
  QtAboutWindow about(&main);
  about.Create();
  for (const TAboutKeyCase& test : kAboutKeyCases) {
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
      QDialog& dialog = *about.Dialog();
      QWidget* target = test.Focus == TAboutFocus::Text ? static_cast<QWidget*>(dialog.findChild<QPlainTextEdit*>())
                                                        : dialog.findChild<QPushButton*>();
      ASSERT_NE(target, nullptr);
      target->setFocus();
      QTest::keyClick(target, test.Key == TDialogKey::Enter ? Qt::Key_Return : Qt::Key_Escape);
      closedByKey = !dialog.isVisible();
      if (!closedByKey) dialog.close();
    });
    about.ShowModal();
    EXPECT_EQ(closedByKey, test.Closes) << test.Name;
    EXPECT_FALSE(about.Dialog()->isVisible()) << test.Name;
  }
}

}  // namespace
}  // namespace zorvel
