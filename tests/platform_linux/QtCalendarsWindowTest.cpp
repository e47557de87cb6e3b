#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "platform/linux/view/QtCalendarsWindow.h"
#include "platform/linux/view/QtColorDialog.h"
#include "platform/linux/view/QtMainWindow.h"
#include "platform/linux/view/QtScreenAccess.h"

namespace zorvel {
namespace {

// Refuses at once and leaves the path alone, so no file chooser can open and hold up the test.
struct TNoFile : IOpenCalendarDialog {
  bool Execute(std::string&) override { return false; }
};

// Collects the error texts instead of opening a box that would wait for a click; a test can then
// check that there were none.
struct TNoBox : IMessageBox {
  std::vector<std::string> Texts;
  void ShowError(const std::string& text, const std::string&) override { Texts.push_back(text); }
};

// Gives the text back unchanged, so the two callbacks filled with it alter nothing the tests
// compare.
std::string Same(const std::string& text) { return text; }

// The two differ in both role and address, so a mix-up of rows or columns shows in the
// comparisons.
const TCalendarSource A{TSourceRole::Off, "/home/u/a.ics"};
const TCalendarSource B{TSourceRole::Work, "https://b.example/b.ics"};

class QtCalendarsWindowTest : public testing::Test {
 protected:
  // Runs `act` inside the modal showing; a window it left open is closed by its close box.
  bool ShowAndDo(TCalendarsSettings& settings, std::function<void(QDialog&)> act) {
    // Queued before ShowModal because that call blocks: the zero timer fires once the modal loop
    // is running. Without the close at the end, a callback that leaves the window open would keep
    // ShowModal from returning.
    QTimer::singleShot(0, [this, act] {
      QDialog& dialog = *window.Dialog();
      act(dialog);
      if (dialog.isVisible()) dialog.close();
    });
    return window.ShowModal(settings);
  }
  // Wraps the choice in settings that are otherwise at their defaults. The calendars are copied
  // back whether or not OK was pressed, so a test of cancelling sees a change that leaked out.
  bool ShowAndDo(TCalendarChoice& choice, std::function<void(QDialog&)> act) {
    TCalendarsSettings settings;
    settings.Calendars = choice;
    const bool ok = ShowAndDo(settings, std::move(act));
    choice = settings.Calendars;
    return ok;
  }
  // Gives null when no child has both this name and this type. Static, so that lambdas without a
  // capture can call it too.
  template <typename T>
  static T* Child(QDialog& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }

  // The order of these members matters: they are built from the top down and destroyed from the
  // bottom up, and the window's initializer uses all those above it.
  QWidget main;
  TNoFile files;
  TNoBox errors;
  QtColorDialog colours;
  QtScreenAccess screen;
  QtCalendarsWindow window{&main, TForm3Services{files, errors,
                                                 [](const TCalendarSource& s) -> TSourceState {
                                                   // Just the first source counts as read, at this
                                                   // time; the empty state given for any other is what
                                                   // the list shows as "ещё не читался".
                                                   if (s == A) return {"01.01.2027 10:15", ""};
                                                   return {};
                                                 },
                                                 Same, Same, colours, screen}};
};

TEST(QtCalendarsMenu, TheItemComesLastOnTheMenuBar) {
  QtMainWindow window;
  QAction* item = window.MenuAction("N3");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Календари…"));
  EXPECT_EQ(window.menuBar()->actions().constLast(), item);
}

TEST_F(QtCalendarsWindowTest, ShowsTheRowsAndOkGivesBackTheChange) {
  TCalendarChoice choice{false, {A, B}};
  bool rowsShown = false;
  const bool ok = ShowAndDo(choice, [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Календари"));
    auto* list = Child<QTreeWidget>(dialog, "ListView1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    rowsShown = list->topLevelItem(0)->text(0) == QStringLiteral("выходные") &&
                list->topLevelItem(0)->text(1) == QString::fromStdString(A.Location) &&
                list->topLevelItem(0)->text(2) == QStringLiteral("прочитан 01.01.2027 10:15") &&
                list->topLevelItem(1)->text(0) == QStringLiteral("рабочие дни") &&
                list->topLevelItem(1)->text(2) == QStringLiteral("ещё не читался");
    // The second row up, made days of events, and a new address typed: Enter is OK.
    list->setCurrentItem(list->topLevelItem(1));
    // The moved row stays the current one, so the role chosen next goes to B at its new place on
    // top, not to A.
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonUp"), Qt::LeftButton);
    auto* role = Child<QComboBox>(dialog, "ComboRole");
    // Changing the index from code does not send activated, which Qt keeps for a choice made by
    // the user, so the signal is sent by hand.
    role->setCurrentIndex(2);
    emit role->activated(2);
    auto* address = Child<QLineEdit>(dialog, "EditAddress");
    address->setFocus();
    // No button for adding is pressed: Return accepts the window with the address still in its
    // field, and the expected choice has it as a third row with the role Off.
    QTest::keyClicks(address, "webcal://c.example/c");
    QTest::keyClick(address, Qt::Key_Return);
  });
  EXPECT_TRUE(rowsShown);
  ASSERT_TRUE(ok);
  EXPECT_EQ(choice, (TCalendarChoice{
                        false, {{TSourceRole::Events, B.Location}, A, {TSourceRole::Off, "webcal://c.example/c"}}}));
  EXPECT_TRUE(errors.Texts.empty());
}

// Esc, the close box and "Отмена" all leave the choice as it was.
TEST_F(QtCalendarsWindowTest, CancelInAnyWayLeavesTheChoiceAlone) {
  const std::function<void(QDialog&)> cancels[] = {
      [](QDialog& d) { QTest::keyClick(Child<QTreeWidget>(d, "ListView1"), Qt::Key_Escape); },
      [](QDialog& d) { d.close(); },
      [](QDialog& d) { QTest::mouseClick(Child<QPushButton>(d, "ButtonCancel"), Qt::LeftButton); },
  };
  for (const auto& cancel : cancels) {
    const TCalendarChoice before{true, {A, B}};
    TCalendarChoice choice = before;
    bool closedByCancel = false;
    const bool ok = ShowAndDo(choice, [&](QDialog& dialog) {
      // A row is removed first so that there is a change to throw away; with nothing edited, an
      // unchanged choice would prove little.
      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonRemove"), Qt::LeftButton);
      cancel(dialog);
      // Read before ShowAndDo closes whatever is still open. Later the window would be closed in
      // any case, and a cancel that did nothing would pass.
      closedByCancel = !dialog.isVisible();
    });
    EXPECT_TRUE(closedByCancel);
    EXPECT_FALSE(ok);
    EXPECT_EQ(choice, before);
  }
}

// Enter on a focused push button presses that button, not OK.
TEST_F(QtCalendarsWindowTest, EnterOnAFocusedButtonPressesIt) {
  TCalendarChoice choice{false, {A, B}};
  bool stayedOpen = false;
  ShowAndDo(choice, [&](QDialog& dialog) {
    auto* remove = Child<QPushButton>(dialog, "ButtonRemove");
    // The test selects no row, yet B alone is expected to remain: the window opens with the first
    // row current, and Return on this button removes that one.
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Return);
    stayedOpen = dialog.isVisible();
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(choice, (TCalendarChoice{false, {B}}));
}

// The colour a widget shows at its centre, as drawn.
QColor ShownColour(QWidget& widget) {
  // Grabbing renders the widget, so the test sees the painted pixels and not a colour merely
  // stored in a property or a palette.
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The calendars, the look of events and the agenda, in that order. The three colours and the two
// numbers all differ, so a field shown in place of another fails the test. The second colour is
// the one that ShapeEventBack shows.
const TCalendarsSettings kOwnLook{
    {false, {A}}, {RGBColor(10, 20, 30), RGBColor(40, 50, 60), fkWide, RGBColor(70, 80, 90), 25}, {true, 3}};

// The events' row shows what it opens on; a box goes through the colour dialog, the
// frame chooser and the number fields through their widgets, and OK brings a number
// typed out of range within it.
TEST_F(QtCalendarsWindowTest, TheEventsRowAndTheAgendaShowAndGiveBackTheirSettings) {
  TCalendarsSettings settings = kOwnLook;
  bool shown = false;
  const bool ok = ShowAndDo(settings, [&](QDialog& dialog) {
    auto* lines = Child<QAbstractSpinBox>(dialog, "SpinAgendaLines");
    ASSERT_NE(lines, nullptr);
    shown = ShownColour(*Child<QWidget>(dialog, "ShapeEventBack")) == QColor(40, 50, 60) &&
            Child<QComboBox>(dialog, "ComboEventFrame")->currentIndex() == fkWide &&
            Child<QAbstractSpinBox>(dialog, "SpinEventTransparency")->text() == QStringLiteral("25") &&
            Child<QCheckBox>(dialog, "CheckAgenda")->isChecked() && lines->text() == QStringLiteral("3") &&
            Child<QWidget>(dialog, "ImageEventText") != nullptr;

    // Queued before the click, because the click opens the colour dialog modally and comes back
    // only when that has closed. The timer fires in the nested loop, where the active modal widget
    // is the colour dialog and no longer the calendars window.
    QTimer::singleShot(0, [] {
      auto* colour = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(colour, nullptr);
      colour->setCurrentColor(QColor(10, 200, 30));
      colour->accept();
    });
    QTest::mouseClick(Child<QWidget>(dialog, "ShapeEventBack"), Qt::LeftButton);
    auto* frame = Child<QComboBox>(dialog, "ComboEventFrame");
    // As with the role box, the change of index sends no activated signal by itself.
    frame->setCurrentIndex(fkDouble);
    emit frame->activated(fkDouble);
    lines->setFocus();
    // With everything selected, typing 12 replaces the 3 instead of adding to it. 12 is above the
    // limit, and the expected settings hold 10.
    lines->selectAll();
    QTest::keyClicks(lines, "12");
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
  });
  EXPECT_TRUE(shown);
  ASSERT_TRUE(ok);
  const TCalendarsSettings edited{
      {false, {A}}, {RGBColor(10, 20, 30), RGBColor(10, 200, 30), fkDouble, RGBColor(70, 80, 90), 25}, {true, 10}};
  EXPECT_EQ(settings, edited);
}

// Untick the agenda and close: its number field had gone grey, and nothing comes back.
TEST_F(QtCalendarsWindowTest, TheAgendaTickGreysItsLinesAndCancelForgetsIt) {
  TCalendarsSettings settings = kOwnLook;
  bool greyed = false;
  const bool ok = ShowAndDo(settings, [&](QDialog& dialog) {
    QTest::mouseClick(Child<QCheckBox>(dialog, "CheckAgenda"), Qt::LeftButton);
    // Has to be read while the window is up, after the click on the tick and before Escape ends
    // the showing.
    greyed = !Child<QWidget>(dialog, "SpinAgendaLines")->isEnabled();
    QTest::keyClick(Child<QWidget>(dialog, "ListView1"), Qt::Key_Escape);
  });
  EXPECT_TRUE(greyed);
  EXPECT_FALSE(ok);
  EXPECT_EQ(settings, kOwnLook);
}

}  // namespace
}  // namespace zorvel
