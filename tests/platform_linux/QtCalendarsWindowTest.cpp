#include <gtest/gtest.h>

#include <QAction>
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
#include "platform/linux/view/QtMainWindow.h"

namespace zorvel {
namespace {

struct TNoFile : IOpenCalendarDialog {
  bool Execute(std::string&) override { return false; }
};

struct TNoBox : IMessageBox {
  std::vector<std::string> Texts;
  void ShowError(const std::string& text, const std::string&) override { Texts.push_back(text); }
};

std::string Same(const std::string& text) { return text; }

const TCalendarSource A{TSourceRole::Off, "/home/u/a.ics"};
const TCalendarSource B{TSourceRole::Work, "https://b.example/b.ics"};

class QtCalendarsWindowTest : public testing::Test {
 protected:
  // Runs `act` inside the modal showing; a window it left open is closed by its close box.
  bool ShowAndDo(TCalendarChoice& choice, std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [this, act] {
      QDialog& dialog = *window.Dialog();
      act(dialog);
      if (dialog.isVisible()) dialog.close();
    });
    return window.ShowModal(choice);
  }
  template <typename T>
  static T* Child(QDialog& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
  }

  QWidget main;
  TNoFile files;
  TNoBox errors;
  QtCalendarsWindow window{&main, TForm3Services{files, errors,
                                                 [](const TCalendarSource& s) -> TSourceState {
                                                   if (s == A) return {"01.01.2027 10:15", ""};
                                                   return {};
                                                 },
                                                 Same, Same}};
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
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonUp"), Qt::LeftButton);
    auto* role = Child<QComboBox>(dialog, "ComboRole");
    role->setCurrentIndex(2);
    emit role->activated(2);
    auto* address = Child<QLineEdit>(dialog, "EditAddress");
    address->setFocus();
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
      QTest::mouseClick(Child<QPushButton>(dialog, "ButtonRemove"), Qt::LeftButton);
      cancel(dialog);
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
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Return);
    stayedOpen = dialog.isVisible();
    QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(choice, (TCalendarChoice{false, {B}}));
}

}  // namespace
}  // namespace zorvel
