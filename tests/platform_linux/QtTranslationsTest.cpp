#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/view/QtColorDialog.h"
#include "platform/linux/view/QtFontDialog.h"
#include "platform/linux/view/QtMessageBox.h"
#include "platform/linux/view/QtOpenPictureDialog.h"

namespace zorvel {
namespace {

// Run under the locale named by ZORVEL_EXPECT_LOCALE: "ru" expects Qt's own texts in
// Russian, anything else Qt's English (and every dialog still opening).
bool ExpectRussian() {
  const char* expected = std::getenv("ZORVEL_EXPECT_LOCALE");
  return expected && std::string(expected) == "ru";
}

bool IsCyrillic(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  }
  return false;
}

struct TSeen {
  QString Title;
  QString Button;
};

// What the modal dialog that `open` shows says in its title and on the button of that
// role, read while it is up; then it is dismissed.
TSeen Seen(const std::function<void()>& open, QDialogButtonBox::StandardButton role) {
  TSeen seen;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    seen.Title = dialog->windowTitle();
    // The file dialog has no title of its own; its "Look in" label stands for it.
    if (auto* lookIn = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))) seen.Title = lookIn->text();
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
      if (QPushButton* button = box->button(role)) seen.Button = button->text();
    }
    if (auto* message = qobject_cast<QMessageBox*>(dialog)) seen.Button = message->button(QMessageBox::Ok)->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  open();
  return seen;
}

void ExpectLanguage(const TSeen& seen, const char* englishTitle, const char* dialog) {
  if (ExpectRussian()) {
    EXPECT_TRUE(IsCyrillic(seen.Title)) << dialog << ": " << seen.Title.toStdString();
    EXPECT_TRUE(IsCyrillic(seen.Button)) << dialog << ": " << seen.Button.toStdString();
  } else {
    EXPECT_EQ(seen.Title, QString::fromLatin1(englishTitle)) << dialog;
    EXPECT_FALSE(seen.Button.isEmpty()) << dialog;
  }
}

// A standard button's text as Qt gives it now.
QString StandardButtonText(QMessageBox::StandardButton button) {
  QMessageBox box;
  box.setStandardButtons(button);
  return box.button(button)->text();
}

// First, before any other dialog: an error can be reported before the window shows.
// The title is the program's; the button is Qt's, whose Russian keeps "OK" as it is.
TEST(QtTranslations, TheErrorBoxLoadsTheUsersLanguageBeforeItShows) {
  QtMessageBox box;
  const TSeen seen = Seen([&] { box.ShowError("Ошибка.", "Зорвель"); }, QDialogButtonBox::Ok);
  EXPECT_EQ(seen.Title, QString::fromUtf8("Зорвель"));
  EXPECT_EQ(seen.Button, StandardButtonText(QMessageBox::Ok));
  EXPECT_EQ(IsCyrillic(StandardButtonText(QMessageBox::Cancel)), ExpectRussian());
}

TEST(QtTranslations, TheStandardDialogsSpeakTheUsersLanguage) {
  QtColorDialog colours;
  TColor colour = 0;
  TCustomColors custom{};
  ExpectLanguage(Seen([&] { colours.Execute(colour, custom); }, QDialogButtonBox::Cancel), "Select Color", "colour");

  QtFontDialog fonts;
  TFont font;
  font.Name = "Liberation Serif";
  font.Height = -16;
  ExpectLanguage(Seen([&] { fonts.Execute(font); }, QDialogButtonBox::Cancel), "Select Font", "font");

  QtPictureLoader loader;
  QtOpenPictureDialog pictures(loader);
  std::string path;
  ExpectLanguage(Seen([&] { pictures.Execute(path); }, QDialogButtonBox::Cancel), "Look in:", "picture");
}

}  // namespace
}  // namespace zorvel
