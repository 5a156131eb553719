#include "platform/gui/WindowManagerWatch.h"

#include "platform/gui/ApplicationWatch.h"
#include "platform/gui/DesktopShowing.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace tavlero::gui {
namespace {

const char kWatchName[] = "WindowManagerWatch";

// A window manager that has not answered by then never will.
constexpr int kNoAnswerMs = 250;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_window_t rootOf(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (!setup) return XCB_WINDOW_NONE;
  return xcb_setup_roots_iterator(setup).data->root;
}

std::optional<xcb_atom_t> atomNamed(xcb_connection_t* connection, const char* name) {
  const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  if (!reply) return std::nullopt;
  return reply->atom;
}

struct Atoms {
  xcb_atom_t showingDesktop;
  // Asked of the window manager, which answers by setting the second.
  xcb_atom_t requestFrameExtents;
  xcb_atom_t frameExtents;
};

std::optional<Atoms> atomsOf(xcb_connection_t* connection) {
  const std::optional<xcb_atom_t> showing = atomNamed(connection, "_NET_SHOWING_DESKTOP");
  const std::optional<xcb_atom_t> request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const std::optional<xcb_atom_t> extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
  if (!showing || !request || !extents) return std::nullopt;
  return Atoms{*showing, *request, *extents};
}

// The root window's word; a window manager that never set it shows no desktop.
bool desktopShownNow(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property) {
  const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return false;
  std::uint32_t value = 0;
  std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
  return value != 0;
}

// The toolkit asks the server for the property changes of the root window already.
class X11WindowManager : public QObject, public QAbstractNativeEventFilter {
 public:
  X11WindowManager(QGuiApplication& application, xcb_connection_t* connection, const Atoms& atoms)
      : QObject(&application), connection_(connection), root_(rootOf(connection)), atoms_(atoms) {
    setObjectName(QLatin1String(kWatchName));
    // A window never shown, whose frame the window manager is asked for: it
    // answers for a window not shown yet at once, by setting the extents its
    // frame would have.
    asked_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, asked_, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    application.installNativeEventFilter(this);
    TellDesktopShown(desktopShown());
  }

  void after(QObject& context, std::function<void()> then) {
    const quint64 number = ++asking_;
    waiting_.push_back({number, QPointer<QObject>(&context), std::move(then)});
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = asked_;
    request.type = atoms_.requestFrameExtents;
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    QTimer::singleShot(kNoAnswerMs, this, [this, number] { answered(number); });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == root_ && change->atom == atoms_.showingDesktop)
      TellDesktopShown(change->state == XCB_PROPERTY_NEW_VALUE && desktopShown());
    // The answers come in the order asked, and what came before an answer has
    // been told by now: the server keeps the order.
    if (change->window == asked_ && change->atom == atoms_.frameExtents)
      QTimer::singleShot(0, this, [this, number = ++answers_] { answered(number); });
    return false;
  }

 private:
  struct Waiting {
    quint64 number;
    QPointer<QObject> context;
    std::function<void()> then;
  };

  bool desktopShown() const { return desktopShownNow(connection_, root_, atoms_.showingDesktop); }

  // Those asked up to `number` have their answer.
  void answered(quint64 number) {
    while (!waiting_.empty() && waiting_.front().number <= number) {
      Waiting due = std::move(waiting_.front());
      waiting_.pop_front();
      if (due.context) due.then();
    }
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  Atoms atoms_;
  xcb_window_t asked_ = XCB_WINDOW_NONE;
  quint64 asking_ = 0;
  quint64 answers_ = 0;
  std::deque<Waiting> waiting_;
};

X11WindowManager* watch() { return ApplicationWatch<X11WindowManager>(kWatchName); }

}  // namespace

void WatchTheWindowManager() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application || watch()) return;
  const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  if (const std::optional<Atoms> atoms = atomsOf(connection)) new X11WindowManager(*application, connection, *atoms);
}

void AfterTheWindowManager(QObject& context, std::function<void()> then) {
  if (X11WindowManager* manager = watch()) return manager->after(context, std::move(then));
  QTimer::singleShot(0, &context, std::move(then));
}

}  // namespace tavlero::gui
