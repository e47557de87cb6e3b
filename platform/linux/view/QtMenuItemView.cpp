/*
 * Copies a menu item's state into its action once at binding and again whenever the item reports a
 * change.
 */
#include "platform/linux/view/QtMenuItemView.h"

#include <QAction>

namespace zorvel {

std::string TickedCaption(const std::string& caption, bool checked) { return (checked ? "☑ " : "☐ ") + caption; }

void BindMenuItemView(QAction& action, TMenuItem& item, const std::string& caption) {
  // The caption is copied, but action and item are held by reference and must outlive the
  // subscription.
  const auto show = [&action, &item, caption] {
    action.setText(QString::fromStdString(TickedCaption(caption, item.Checked())));
    action.setEnabled(item.Enabled());
    action.setToolTip(QString::fromStdString(item.Hint().empty() ? caption : item.Hint()));
  };
  show();
  item.Changed.Subscribe(show);
}

}  // namespace zorvel
