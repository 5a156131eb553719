#include "platform/gui/windowrules/X11Listener.h"

#include "platform/gui/windowrules/WindowTies.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace tavlero::gui {
namespace {

// A window's WM_STATE while the window manager has it minimised.
constexpr std::uint32_t kIconicState = 3;

// A window manager that has not answered by then does not answer.
constexpr int kNoAnswerMs = 250;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

// The root window of the display's default screen (DISPLAY=:N.S names it).
xcb_window_t defaultRoot(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
  std::free(host);
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (!setup) return XCB_WINDOW_NONE;
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(setup);
  xcb_window_t root = roots.data ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
  for (int index = 0; roots.rem > 0; ++index, xcb_screen_next(&roots))
    if (index == screen) return roots.data->root;
  return root;
}

std::optional<xcb_atom_t> atomNamed(xcb_connection_t* connection, const char* name) {
  const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  if (!reply) return std::nullopt;
  return reply->atom;
}

struct Atoms {
  xcb_atom_t showingDesktop;
  xcb_atom_t activeWindow;
  // Asked of the window manager, which answers by setting the second.
  xcb_atom_t requestFrameExtents;
  xcb_atom_t frameExtents;
  xcb_atom_t windowState;
  xcb_atom_t netWindowState;
  xcb_atom_t hidden;
  xcb_atom_t protocols;
  xcb_atom_t takeFocus;
};

std::optional<Atoms> atomsOf(xcb_connection_t* connection) {
  const auto showing = atomNamed(connection, "_NET_SHOWING_DESKTOP");
  const auto active = atomNamed(connection, "_NET_ACTIVE_WINDOW");
  const auto request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const auto extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
  const auto state = atomNamed(connection, "WM_STATE");
  const auto netState = atomNamed(connection, "_NET_WM_STATE");
  const auto hidden = atomNamed(connection, "_NET_WM_STATE_HIDDEN");
  const auto protocols = atomNamed(connection, "WM_PROTOCOLS");
  const auto takeFocus = atomNamed(connection, "WM_TAKE_FOCUS");
  if (!showing || !active || !request || !extents || !state || !netState || !hidden || !protocols || !takeFocus)
    return std::nullopt;
  return Atoms{*showing, *active, *request, *extents, *state, *netState, *hidden, *protocols, *takeFocus};
}

// The root window's one number under `property`; nothing when unset.
std::optional<std::uint32_t> rootNumber(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property,
                                        xcb_atom_t type) {
  const ReplyOf<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, property, type, 0, 1), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
  std::uint32_t value = 0;
  std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
  return value;
}

QWindow* programsWindowOf(xcb_window_t id) {
  for (QWindow* window : QGuiApplication::allWindows())
    if (window->handle() && window->winId() == id) return window;
  return nullptr;
}

bool programsWindow(xcb_window_t id) { return programsWindowOf(id) != nullptr; }

}  // namespace

class X11Listener::Private : public QAbstractNativeEventFilter {
 public:
  Private(xcb_connection_t* connection, const Atoms& atoms, Told told)
      : connection_(connection), root_(defaultRoot(connection)), atoms_(atoms), told_(std::move(told)) {}

  ~Private() override {
    for (const auto& [window, request] : requests_) xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
  }

  void start(X11Listener& owner) {
    owner_ = &owner;
    // The first request tells whether this window manager answers.
    ask(nullptr, {});
  }

  bool desktopShown() const {
    return rootNumber(connection_, root_, atoms_.showingDesktop, XCB_ATOM_CARDINAL).value_or(0) != 0;
  }

  void ask(QObject* context, std::function<void()> then) {
    // A window of its own for each request, never shown: the window manager
    // answers for a window not mapped yet at once, setting the extents its
    // frame would have.
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms_.requestFrameExtents;
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    Request& asked = requests_[window];
    if (then && answering_) {
      asked.context = context;
      asked.then = std::move(then);
    } else if (then) {
      QTimer::singleShot(0, context, std::move(then));
    }
    QTimer::singleShot(kNoAnswerMs, owner_, [this, window] { endRequest(window, false); });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: heard(*static_cast<const xcb_property_notify_event_t*>(message)); break;
      case XCB_FOCUS_IN: {
        // A pointer's passing focus, and the focus a grab lends, activate nothing.
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        const bool grab = focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB;
        const QWindow* window = programsWindowOf(focus->event);
        if (grab || focus->detail == XCB_NOTIFY_DETAIL_POINTER || !window) break;
        // A window the window manager has put down takes the focus only as
        // it passes it on (showing the desktop): no activation the player chose.
        if (down(focus->event)) return BlockedByAModal(*window);
        told_.activeWindow(true);
        if (BlockedByAModal(*window)) {
          told_.blockedActivated(focus->event);
          return true;
        }
        break;
      }
      case XCB_FOCUS_OUT: {
        // The toolkit asks the window manager to activate the modal window
        // as a window it blocks loses the focus: not while the desktop is
        // being shown, nor in another program's turn.
        const QWindow* window = programsWindowOf(static_cast<const xcb_focus_out_event_t*>(message)->event);
        return window && BlockedByAModal(*window);
      }
      case XCB_CLIENT_MESSAGE: {
        // The window manager offers a window the toolkit would answer by
        // activating the modal window that blocks it: an activation, handed
        // on by the program in its turn.
        const auto* offer = static_cast<const xcb_client_message_event_t*>(message);
        if (offer->type != atoms_.protocols || offer->format != 32 || offer->data.data32[0] != atoms_.takeFocus) break;
        const QWindow* window = programsWindowOf(offer->window);
        if (!window || !BlockedByAModal(*window)) break;
        if (!down(offer->window)) told_.blockedActivated(offer->window);
        return true;
      }
      default: break;
    }
    return false;
  }

 private:
  struct Request {
    QPointer<QObject> context;
    std::function<void()> then;
  };

  void heard(const xcb_property_notify_event_t& change) {
    if (change.window == root_ && change.atom == atoms_.showingDesktop) {
      told_.showing(change.state == XCB_PROPERTY_NEW_VALUE && desktopShown());
    } else if (change.window == root_ && change.atom == atoms_.activeWindow) {
      // None named (a window manager between two windows, or showing the desktop) says nothing.
      const std::uint32_t active =
          rootNumber(connection_, root_, atoms_.activeWindow, XCB_ATOM_WINDOW).value_or(XCB_WINDOW_NONE);
      if (active != XCB_WINDOW_NONE) told_.activeWindow(programsWindow(active));
    } else if (change.atom == atoms_.windowState && programsWindow(change.window)) {
      told_.stateChanging(change.window);
    } else if (change.atom == atoms_.frameExtents && requests_.count(change.window)) {
      // What the window manager did before it answered has been heard by
      // now, the server keeps the order; the toolkit tells its part of it in
      // the event loop's next turn.
      endRequest(change.window, true);
    }
  }

  // True while the window manager has the window down: minimised (WM_STATE
  // Iconic) or hidden (_NET_WM_STATE_HIDDEN, xfwm4's "show desktop").
  bool down(xcb_window_t window) const {
    const ReplyOf<xcb_get_property_reply_t> state(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atoms_.windowState, atoms_.windowState, 0, 1), nullptr));
    if (state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4 &&
        *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) == kIconicState)
      return true;
    const ReplyOf<xcb_get_property_reply_t> net(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atoms_.netWindowState, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!net || net->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(net.get()));
    const int count = xcb_get_property_value_length(net.get()) / 4;
    return std::find(atoms, atoms + count, atoms_.hidden) != atoms + count;
  }

  void endRequest(xcb_window_t window, bool answered) {
    const auto found = requests_.find(window);
    if (found == requests_.end()) return;
    Request request = std::move(found->second);
    requests_.erase(found);
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
    answering_ = answered;
    if (request.then && request.context) QTimer::singleShot(0, request.context.data(), std::move(request.then));
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  Atoms atoms_;
  Told told_;
  X11Listener* owner_ = nullptr;
  // Until the first request has its answer, or none, a window manager is
  // taken to answer: the program waits a quarter second at most.
  bool answering_ = true;
  std::map<xcb_window_t, Request> requests_;
};

X11Listener* X11Listener::Make(QObject& owner, Told told) {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return nullptr;
  const std::optional<Atoms> atoms = atomsOf(connection);
  if (!atoms) return nullptr;
  return new X11Listener(owner, std::make_unique<Private>(connection, *atoms, std::move(told)));
}

X11Listener::X11Listener(QObject& owner, std::unique_ptr<Private> listening) : QObject(&owner), d_(std::move(listening)) {
  d_->start(*this);
  QCoreApplication::instance()->installNativeEventFilter(d_.get());
}

X11Listener::~X11Listener() {
  if (auto* application = QCoreApplication::instance()) application->removeNativeEventFilter(d_.get());
}

bool X11Listener::desktopShown() const { return d_->desktopShown(); }

void X11Listener::afterTheWindowManager(QObject& context, std::function<void()> then) {
  d_->ask(&context, std::move(then));
}

}  // namespace tavlero::gui
