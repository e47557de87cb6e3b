// Tells an end-to-end script where a control of the running program's window is on the
// screen, so the script can click it as a person would. It reads the real window the way
// a screen reader does, through its accessibility tree (AT-SPI, on the bus the session
// bus names): the form's window by its caption, then the control by its place among its
// siblings in the control table, which is the order the view makes the widgets in. The
// count of widgets at every level is checked against the table, so a view that stops
// following the table fails here instead of clicking the wrong control.
//
// Usage: zorvel_control_place [FORM.]NAME [ITEM]
//   FORM is the form's name, Form1 (the main window) unless given. Prints "X Y", the
//   screen point at the middle of the control (or of the ITEM-th button of a radio
//   group), or fails when the window or the control does not show within 10 s.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRect>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ui/table/ControlTable.h"

namespace {

using namespace zorvel;

struct TNode {
  QString Service;
  QString Path;
};

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr unsigned kShowingState = 25;  // ATSPI_STATE_SHOWING

class TAccessibleTree {
 public:
  explicit TAccessibleTree(QDBusConnection bus) : bus_(std::move(bus)) {}

  std::optional<QVariant> Call(const TNode& node, const char* interface, const char* method,
                               const QVariantList& arguments = {}) const {
    QDBusMessage call = QDBusMessage::createMethodCall(node.Service, node.Path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().front();
  }

  int ChildCount(const TNode& node) const {
    const auto count = Property(node, "ChildCount");
    return count ? count->toInt() : -1;
  }

  QString Name(const TNode& node) const {
    const auto name = Property(node, "Name");
    return name ? name->toString() : QString();
  }

  QString Role(const TNode& node) const {
    const auto role = Call(node, kAccessible, "GetRoleName");
    return role ? role->toString() : QString();
  }

  bool Showing(const TNode& node) const {
    const auto state = Call(node, kAccessible, "GetState");
    if (!state) return false;
    const QList<uint> bits = qdbus_cast<QList<uint>>(*state);
    return !bits.isEmpty() && (bits.front() & (1u << kShowingState)) != 0;
  }

  std::optional<TNode> Child(const TNode& node, int index) const {
    const auto child = Call(node, kAccessible, "GetChildAtIndex", {index});
    if (!child) return std::nullopt;
    const QDBusArgument reference = child->value<QDBusArgument>();
    TNode found;
    QDBusObjectPath path;
    reference.beginStructure();
    reference >> found.Service >> path;
    reference.endStructure();
    found.Path = path.path();
    return found;
  }

  std::vector<TNode> Children(const TNode& node) const {
    std::vector<TNode> children;
    const int count = ChildCount(node);
    for (int i = 0; i < count; ++i)
      if (const auto child = Child(node, i)) children.push_back(*child);
    return children;
  }

  std::optional<QRect> ScreenRect(const TNode& node) const {
    const auto extents = Call(node, "org.a11y.atspi.Component", "GetExtents", {QVariant::fromValue(0u)});
    if (!extents) return std::nullopt;
    const QDBusArgument box = extents->value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
  }

 private:
  std::optional<QVariant> Property(const TNode& node, const char* name) const {
    const auto value = Call(node, "org.freedesktop.DBus.Properties", "Get", {QString(kAccessible), QString(name)});
    if (!value) return std::nullopt;
    return value->value<QDBusVariant>().variant();
  }

  QDBusConnection bus_;
};

std::optional<QDBusConnection> AccessibilityBus() {
  const QDBusMessage ask =
      QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
  const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  QDBusConnection bus = QDBusConnection::connectToBus(reply.arguments().front().toString(), QStringLiteral("a11y"));
  if (!bus.isConnected()) return std::nullopt;
  return bus;
}

// The shown window of any application on the bus whose title is the form's caption.
std::optional<TNode> FormWindow(const TAccessibleTree& tree, const TFormSpec& form) {
  const TNode desktop{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
  for (const TNode& application : tree.Children(desktop))
    for (const TNode& window : tree.Children(application))
      if (tree.Name(window) == QString::fromStdString(form.Caption) && tree.Showing(window)) return window;
  return std::nullopt;
}

bool InSameList(const TControlSpec& row, const TControlSpec& control) {
  if (row.Parent != control.Parent) return false;
  return control.Kind == TControlKind::MenuItem ? row.Kind == TControlKind::MenuItem : HasPlace(row.Kind);
}

// The control's index among the widgets its parent holds, and how many those are.
std::pair<int, int> IndexAmongSiblings(const TFormSpec& form, const TControlSpec& control) {
  int index = -1, count = 0;
  for (const TControlSpec& row : form.Controls) {
    if (&row == &control) index = count;
    if (InSameList(row, control)) ++count;
  }
  return {index, count};
}

// The window's child that holds the controls: the main window's client area or menu
// bar beside it, or the window itself when it has no menu.
std::optional<TNode> Holder(const TAccessibleTree& tree, const TFormSpec& form, const TNode& window, bool menu) {
  if (form.Menu.empty()) return window;
  for (const TNode& child : tree.Children(window))
    if ((tree.Role(child) == QLatin1String("menu bar")) == menu) return child;
  return std::nullopt;
}

std::optional<TNode> ControlNode(const TAccessibleTree& tree, const TFormSpec& form, const TNode& window,
                                 const TControlSpec& control) {
  std::vector<const TControlSpec*> chain;
  for (const TControlSpec* row = &control; row != nullptr;
       row = row->Parent.empty() || row->Parent == form.Menu ? nullptr : FindControl(form, row->Parent))
    chain.insert(chain.begin(), row);
  std::optional<TNode> node = Holder(tree, form, window, control.Kind == TControlKind::MenuItem);
  for (const TControlSpec* row : chain) {
    if (!node) return std::nullopt;
    const auto [index, count] = IndexAmongSiblings(form, *row);
    if (tree.ChildCount(*node) != count) {
      std::fprintf(stderr, "the window holds %d widgets beside %s, its control table %d\n", tree.ChildCount(*node),
                   row->Name.c_str(), count);
      std::exit(1);
    }
    node = tree.Child(*node, index);
  }
  return node;
}

std::optional<QRect> FindPlace(const TFormSpec& form, const TControlSpec& control, int item) {
  const auto bus = AccessibilityBus();
  if (!bus) return std::nullopt;
  const TAccessibleTree tree(*bus);
  const auto window = FormWindow(tree, form);
  if (!window) return std::nullopt;
  auto node = ControlNode(tree, form, *window, control);
  if (node && item >= 0) node = tree.Child(*node, item);
  return node ? tree.ScreenRect(*node) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QCoreApplication application(argc, argv);
  std::string name = argv[1];
  const TFormSpec* form = &MainFormTable();
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    if (name.substr(0, dot) == AboutFormTable().Name)
      form = &AboutFormTable();
    else if (name.substr(0, dot) != form->Name)
      return 1;
    name.erase(0, dot + 1);
  }
  const TControlSpec* control = FindControl(*form, name);
  if (control == nullptr) return 1;
  const int item = argc > 2 ? std::atoi(argv[2]) : -1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (const auto place = FindPlace(*form, *control, item)) {
      const QPoint middle = place->center();
      std::printf("%d %d\n", middle.x(), middle.y());
      return 0;
    }
    QThread::msleep(100);
  }
  return 1;
}
