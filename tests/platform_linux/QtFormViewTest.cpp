/*
 * Works the main window's widgets with simulated mouse, keyboard and wheel input and compares them
 * with the form object behind them. The tests look in both directions: input on a widget must
 * reach the form, and a change of the form must show on the widget. Widgets are found by the names
 * in the form table. Dialog answers have to be queued before the click that opens the dialog, and
 * tests that depend on focus first wait for an active window.
 */
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "tests/platform_linux/QtFormViewFixture.h"

namespace zorvel {
namespace {

// Children come in the order they were added to the group, so the index matches the option's
// index; it must exist, as at() does not accept one out of range.
QRadioButton* Item(QWidget* group, int index) { return group->findChildren<QRadioButton*>().at(index); }

// The cast is unchecked: the widget passed in must really be a spin box.
QString Text(QWidget* spin) { return static_cast<QAbstractSpinBox*>(spin)->text(); }

TEST_F(QtFormViewTest, EveryControlOfTheTableHasAWidgetAtItsPlace) {
  for (const TControlSpec& row : MainFormTable().Controls) {
    // Widget() throws for a name it cannot find, so rows without a place are skipped before the
    // lookup.
    if (!HasPlace(row.Kind)) continue;
    QWidget* widget = Widget(row.Name.c_str());
    const QPoint expected(row.Place.Left, row.Place.Top);
    EXPECT_EQ(widget->pos(), expected) << row.Name;
    // Auto-sized labels may grow to their text; everything else keeps its size.
    if (!row.AutoSize) {
      EXPECT_EQ(widget->size(), QSize(row.Place.Width, row.Place.Height)) << row.Name;
    }
    EXPECT_EQ(widget->toolTip().toStdString(), row.Hint) << row.Name;
    const bool hand = row.Cursor == TCursorKind::HandPoint;
    EXPECT_EQ(widget->cursor().shape() == Qt::PointingHandCursor, hand) << row.Name;
  }
  // pos() is relative to the parent, so a place is only right if the control also sits in the
  // right container.
  EXPECT_EQ(Widget("SpinEdit1")->parentWidget(), Widget("GroupBox1"));
  EXPECT_EQ(Widget("Image1")->parentWidget(), Widget("Panel9"));
}

TEST_F(QtFormViewTest, EveryCaptionFitsInsideItsControl) {
  for (auto* box : client_->findChildren<QCheckBox*>()) {
    // The size hint is the width the caption and its indicator need; beyond the fixed width the
    // text would be cut off.
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
  }
  for (auto* item : client_->findChildren<QRadioButton*>()) {
    EXPECT_LE(item->sizeHint().width(), item->width()) << item->text().toStdString();
  }
}

TEST_F(QtFormViewTest, TwoWeeksPerLineClearsAndGreysTheWeekNumbersUntilOneWeekComesBack) {
  // The box is ticked first, otherwise the clearing below could not be seen.
  auto* weekNumbers = Widget<QCheckBox>("AfficheSemaine");
  QTest::mouseClick(weekNumbers, Qt::LeftButton);
  ASSERT_TRUE(form_->AfficheSemaine.Checked());

  QTest::mouseClick(Item(Widget("semaine"), 1), Qt::LeftButton);
  EXPECT_EQ(form_->semaine.ItemIndex(), 1);
  EXPECT_FALSE(weekNumbers->isChecked());
  EXPECT_FALSE(weekNumbers->isEnabled());

  // Going back to one week enables the box again but does not restore the tick.
  QTest::mouseClick(Item(Widget("semaine"), 0), Qt::LeftButton);
  EXPECT_TRUE(weekNumbers->isEnabled());
  EXPECT_FALSE(weekNumbers->isChecked());
}

TEST_F(QtFormViewTest, AChangeOfTheObjectShowsAtOnce) {
  form_->Sens.SetItemIndex(0);
  EXPECT_TRUE(Item(Widget("Sens"), 0)->isChecked());
  EXPECT_FALSE(Item(Widget("Sens"), 1)->isChecked());
  // Index -1 means no choice. Qt's exclusive radio buttons normally refuse to be all unchecked, so
  // this case needs its own check.
  form_->Sens.SetItemIndex(-1);
  EXPECT_FALSE(Item(Widget("Sens"), 0)->isChecked());

  form_->MMHaut.SetValue(77);
  EXPECT_EQ(Text(Widget("MMHaut")), "77");
  form_->ShapeCadreMois.SetBrushColor(RGBColor(12, 34, 56));
  EXPECT_EQ(ShownColour(*Widget("ShapeCadreMois")), QColor(12, 34, 56));
}

TEST_F(QtFormViewTest, ANumberTypedOutOfRangeCountsAsTypedUntilTheFieldIsLeft) {
  // Focus events reach a widget only in an active window, and the clamping below hangs on the
  // field losing its focus.
  client_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(client_.get()));
  QWidget* margin = Widget("MMGauche");
  margin->setFocus();
  // Ctrl+A selects the old number, so the digits replace it instead of being added to it.
  QTest::keyClick(margin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(margin, "5000");
  EXPECT_EQ(form_->MMGauche.Value(), 5000);

  // Letters and Enter are refused; the text stays as it was.
  QTest::keyClicks(margin, "x");
  QTest::keyClick(margin, Qt::Key_Return);
  EXPECT_EQ(Text(margin), "5000");

  // Moving the focus away applies the range: 5000 becomes 1000 in the object and in the text.
  Widget("MMHaut")->setFocus();
  EXPECT_EQ(form_->MMGauche.Value(), 1000);
  EXPECT_EQ(Text(margin), "1000");
}

TEST_F(QtFormViewTest, TheArrowsStepThroughTheObjectWithinTheRange) {
  QWidget* gap = Widget("SpinEdit1");
  // One below the upper limit: the first Up gives 30 and the second has to stop there.
  form_->SpinEdit1.SetValue(29);
  QTest::keyClick(gap, Qt::Key_Up);
  QTest::keyClick(gap, Qt::Key_Up);
  EXPECT_EQ(form_->SpinEdit1.Value(), 30);
  EXPECT_EQ(Text(gap), "30");
}

TEST_F(QtFormViewTest, OnlyTheArrowsStepByOneAndPageKeysStepNothing) {
  QWidget* transparency = Widget("Trans_Jour");
  form_->Trans_Jour.SetValue(40);
  // One page up against two down, so that steps could not cancel out: with Qt's usual ten per page
  // key the value would end at 30, not 40.
  QTest::keyClick(transparency, Qt::Key_PageUp);
  QTest::keyClick(transparency, Qt::Key_PageDown);
  QTest::keyClick(transparency, Qt::Key_PageDown);
  EXPECT_EQ(form_->Trans_Jour.Value(), 40);
  QTest::keyClick(transparency, Qt::Key_Down);
  EXPECT_EQ(form_->Trans_Jour.Value(), 39);
  EXPECT_EQ(Text(transparency), "39");
}

// Scrolling past a field changes nothing; a turn over the field being edited steps it
// by one a notch.
TEST_F(QtFormViewTest, TheWheelStepsOnlyTheFieldThatHasTheFocus) {
  client_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(client_.get()));
  QWidget* hovered = Widget("Trans_Mois");
  QWidget* focused = Widget("Trans_Semaine");
  focused->setFocus();
  // Qt counts a wheel turn in eighths of a degree, 120 to a notch.
  const auto turn = [](QWidget* field, int notches) {
    const QPointF middle = QRectF(field->rect()).center();
    QWheelEvent wheel(middle, field->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
  };
  turn(hovered, 1);
  EXPECT_EQ(form_->Trans_Mois.Value(), 70);
  // Qt spin boxes by default take the focus on a wheel turn, so the hovered field must be kept
  // from doing that as well.
  EXPECT_TRUE(focused->hasFocus());
  turn(focused, 2);
  EXPECT_EQ(form_->Trans_Semaine.Value(), 42);
}

// Each key drops the form's selection to -1. If the view answered by setting the edit's text
// again, QLineEdit would move the caret to the end and forget its undo steps; here the caret
// stands at 2 after "ab" and undo leads back to the item's text.
TEST_F(QtFormViewTest, TypingIntoAFrameChooserKeepsTheCaretAndTheUndo) {
  auto* chooser = Widget<QComboBox>("EncadreJour");
  QLineEdit* edit = chooser->lineEdit();
  edit->setCursorPosition(0);
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(chooser->currentText(), "abУзкая рамка");
  EXPECT_EQ(edit->cursorPosition(), 2);
  EXPECT_EQ(form_->EncadreJour.ItemIndex(), -1);
  ASSERT_TRUE(edit->isUndoAvailable());
  while (edit->isUndoAvailable()) edit->undo();
  EXPECT_EQ(chooser->currentText(), "Узкая рамка");
}

TEST_F(QtFormViewTest, AFrameChooserSelectsAnItemAndTypingDropsTheSelection) {
  auto* chooser = Widget<QComboBox>("EncadreJour");
  EXPECT_EQ(chooser->currentText(), "Узкая рамка");
  QTest::keyClick(chooser, Qt::Key_Down);
  EXPECT_EQ(form_->EncadreJour.ItemIndex(), 3);

  // The typed character is added to the item's text, which then matches no item, so the index
  // falls to -1 while the text stays.
  QTest::keyClicks(chooser->lineEdit(), "!");
  EXPECT_EQ(form_->EncadreJour.ItemIndex(), -1);
  EXPECT_EQ(chooser->currentText(), "Двойная рамка!");

  // Selecting by index replaces whatever was typed.
  form_->EncadreJour.SetItemIndex(0);
  EXPECT_EQ(chooser->currentText(), "Без рамки");
}

TEST_F(QtFormViewTest, AColourChosenInTheDialogFillsTheBoxAndTheNextOpeningStartsOnIt) {
  // The answer is queued before the click because the click returns only after the modal dialog
  // has closed; the zero timer fires inside the dialog's own event loop.
  WhenColourDialogOpens([](QColorDialog& dialog) {
    dialog.setCurrentColor(QColor(10, 200, 30));
    dialog.accept();
  });
  QTest::mouseClick(Widget("ShapeJourFond"), Qt::LeftButton);
  EXPECT_EQ(form_->ShapeJourFond.BrushColor(), RGBColor(10, 200, 30));
  EXPECT_EQ(ShownColour(*Widget("ShapeJourFond")), QColor(10, 200, 30));

  QColor openedOn;
  // A different box is clicked this time, so the starting colour is the last one accepted, not the
  // box's own. Rejecting must throw magenta away and leave the box white.
  WhenColourDialogOpens([&openedOn](QColorDialog& dialog) {
    openedOn = dialog.currentColor();
    dialog.setCurrentColor(Qt::magenta);
    dialog.reject();
  });
  QTest::mouseClick(Widget("ShapeFonteMois"), Qt::LeftButton);
  EXPECT_EQ(openedOn, QColor(10, 200, 30));
  EXPECT_EQ(form_->ShapeFonteMois.BrushColor(), clWhite);
}

TEST_F(QtFormViewTest, TheMonthTextColourAlsoColoursTheMonthPanelsCaption) {
  WhenColourDialogOpens([](QColorDialog& dialog) {
    dialog.setCurrentColor(QColor(200, 0, 100));
    dialog.accept();
  });
  QTest::mouseClick(Widget("ShapeFonteMois"), Qt::LeftButton);
  EXPECT_EQ(form_->Panel2.Font().Color, RGBColor(200, 0, 100));
  const QImage panel = Widget("Panel2")->grab().toImage();
  // Smoothed glyph edges blend with the background, so one pixel of the exact colour is enough
  // proof.
  bool captionInColour = false;
  for (int y = 0; y < panel.height() && !captionInColour; ++y) {
    for (int x = 0; x < panel.width() && !captionInColour; ++x) {
      captionInColour = panel.pixelColor(x, y) == QColor(200, 0, 100);
    }
  }
  EXPECT_TRUE(captionInColour);
}

TEST_F(QtFormViewTest, APositionButtonStaysDownAndReleasesTheOtherOfItsPad) {
  auto* topLeft = Widget<QToolButton>("MMPos1");
  auto* bottom = Widget<QToolButton>("SpeedButton3");
  ASSERT_TRUE(bottom->isChecked());
  QTest::mouseClick(topLeft, Qt::LeftButton);
  EXPECT_EQ(form_->CalendarPosition, pcTopLeft);
  EXPECT_TRUE(topLeft->isChecked());
  EXPECT_FALSE(bottom->isChecked());
  // SB0 belongs to another pad and stays down, although a button of this pad was pressed.
  EXPECT_TRUE(Widget<QToolButton>("SB0")->isChecked());

  // A second click on the pressed button must not release it, or the pad would show no position.
  QTest::mouseClick(topLeft, Qt::LeftButton);
  EXPECT_TRUE(topLeft->isChecked());
  EXPECT_EQ(form_->CalendarPosition, pcTopLeft);
}

TEST_F(QtFormViewTest, InstallRunsTheCommandAndClosesTheProgramWhenAskedTo) {
  QTest::mouseClick(Widget("SpeedButton1"), Qt::LeftButton);
  ASSERT_EQ(installs_.size(), 1u);
  EXPECT_EQ(fakes_.Host.Terminated, 0);

  // With this box ticked the same button also ends the program. The counters run over both
  // installs: two styles recorded, but a single settings write.
  QTest::mouseClick(Widget("CheckBox2"), Qt::LeftButton);
  QTest::mouseClick(Widget("SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(installs_.size(), 2u);
  EXPECT_EQ(fakes_.Host.Terminated, 1);
  EXPECT_EQ(fakes_.Files.Writes.size(), 1u);
}

TEST_F(QtFormViewTest, ExitWritesTheSettingsAndEndsTheProgram) {
  QTest::mouseClick(Widget("afficheannee"), Qt::LeftButton);
  QTest::mouseClick(Widget("BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(fakes_.Host.Terminated, 1);
  ASSERT_EQ(fakes_.Files.Writes.size(), 1u);
  EXPECT_FALSE(form_->afficheannee.Checked());
}

// As in the about window: Esc ends nothing, Enter presses "Выход" once it has the focus.
TEST_F(QtFormViewTest, EnterPressesTheFocusedExitButtonAndEscDoesNothing) {
  client_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(client_.get()));
  QWidget* exit = Widget("BitBtn1");
  exit->setFocus();
  // Esc goes first, while the counter is still 0; Enter then raises it to 1.
  QTest::keyClick(exit, Qt::Key_Escape);
  EXPECT_EQ(fakes_.Host.Terminated, 0);
  QTest::keyClick(exit, Qt::Key_Return);
  EXPECT_EQ(fakes_.Host.Terminated, 1);
}

TEST_F(QtFormViewTest, AFontPanelOpensTheFontDialogOnAPress) {
  TFont chosen = form_->Panel3.Font();
  chosen.Name = "Liberation Sans";
  chosen.Italic = true;
  // The fake font dialog hands out this queued answer, so it must be there before the press. The
  // press alone, here with the right button, is enough.
  fakes_.FontDialog.Answers.push_back(chosen);
  QTest::mousePress(Widget("Panel3"), Qt::RightButton);
  EXPECT_EQ(form_->Panel3.Font().Name, "Liberation Sans");
  EXPECT_TRUE(form_->Panel3.Font().Italic);
}

TEST_F(QtFormViewTest, TheEyedropperIsTransparentAtRestAndOpaqueWhilePressed) {
  QWidget* pipette = Widget("Image4");
  // The white ground lets the panel's face through at rest.
  const QColor face = client_->palette().color(QPalette::Window);
  // Pixel (1, 1) lies in the picture's white ground, which shows the panel's face at rest and
  // turns white during the press.
  EXPECT_EQ(pipette->grab().toImage().pixelColor(1, 1), face);
  QTest::mousePress(pipette, Qt::LeftButton);
  EXPECT_FALSE(form_->Image4.Transparent());
  EXPECT_EQ(pipette->grab().toImage().pixelColor(1, 1), QColor(Qt::white));
  QTest::mouseRelease(pipette, Qt::LeftButton);
  EXPECT_TRUE(form_->Image4.Transparent());
  EXPECT_FALSE(form_->Timer1.Enabled());
}

TEST_F(QtFormViewTest, ALostGrabEndsTheSamplingAsAReleaseWould) {
  QWidget* pipette = Widget("Image10");
  QTest::mousePress(pipette, Qt::LeftButton);
  ASSERT_TRUE(form_->Timer1.Enabled());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  // No release is sent, so the deactivation alone has to undo all the press began: timer, opaque
  // picture, override cursor and mouse grab. A cursor left behind would show over the whole
  // application.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(pipette, &deactivate);
  EXPECT_FALSE(form_->Timer1.Enabled());
  EXPECT_TRUE(form_->Image10.Transparent());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace
}  // namespace zorvel
