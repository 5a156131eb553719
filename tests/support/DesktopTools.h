#pragma once
// The X tools a test on a real desktop uses: xprop reads what the window
// manager says (the stacking order, the active window, a window's tie),
// xdotool clicks and types as the player does, wmctrl asks the window manager
// what a task bar asks of it. Each runs to its end while the
// caller's event loop turns, as a program on a desktop keeps answering.

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace tavlero::test {

// Runs a desktop tool to its end, the event loop turning meanwhile; its
// standard output, or nothing when it could not run or failed.
inline std::optional<QByteArray> runDesktopTool(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  if (!tool.waitForStarted(60000)) return std::nullopt;
  QEventLoop loop;
  QObject::connect(&tool, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  guard.start(60000);
  if (tool.state() != QProcess::NotRunning) loop.exec();
  if (tool.state() != QProcess::NotRunning) {
    tool.kill();
    tool.waitForFinished();
    return std::nullopt;
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
  return tool.readAllStandardOutput();
}

// Looks until `condition` holds, the event loop turning meanwhile; false when
// it never did (a guard long enough for any load, never a measure of speed).
// holdsFor is its counterpart: false as soon as `condition` fails within
// `milliseconds` (a time to watch for what must not happen, which a busy
// machine can only shorten in effect, never turn into a failure).
inline bool lookUntil(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > 120000) return false;
    QEventLoop pause;
    QTimer::singleShot(20, &pause, &QEventLoop::quit);
    pause.exec();
  }
  return true;
}

inline bool holdsFor(int milliseconds, const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < milliseconds) {
    if (!condition()) return false;
    QEventLoop pause;
    QTimer::singleShot(20, &pause, &QEventLoop::quit);
    pause.exec();
  }
  return condition();
}

namespace x11 {

// The numbers in xprop's answer for one property of windows or numbers, of
// the root window or of the window `where` names ("-id", its id).
inline QList<quint64> propertyValues(const QStringList& where, const char* property,
                                     const QProcessEnvironment& environment) {
  const std::optional<QByteArray> said =
      runDesktopTool(QStringLiteral("xprop"), where + QStringList{QString::fromLatin1(property)}, environment);
  QList<quint64> values;
  if (!said) return values;
  const qsizetype at = said->indexOf('#');
  const QByteArray list = at < 0 ? said->mid(said->indexOf('=') + 1) : said->mid(at + 1);
  for (const QByteArray& word : list.split(',')) {
    bool ok = false;
    const quint64 value = word.trimmed().toULongLong(&ok, 0);
    if (ok) values << value;
  }
  return values;
}

inline QList<quint64> rootValues(const char* property, const QProcessEnvironment& environment) {
  return propertyValues({QStringLiteral("-root")}, property, environment);
}

// The window `window` is transient for, as the window manager reads it (0: none).
inline quint64 transientFor(quint64 window) {
  const QList<quint64> values = propertyValues({QStringLiteral("-id"), QString::number(window)}, "WM_TRANSIENT_FOR",
                                               QProcessEnvironment::systemEnvironment());
  return values.isEmpty() ? 0 : values.front();
}

// The managed windows, bottom first, as the window manager stacks them.
inline QList<quint64> stacking() {
  return rootValues("_NET_CLIENT_LIST_STACKING", QProcessEnvironment::systemEnvironment());
}

inline std::optional<quint64> activeWindow() {
  const QList<quint64> active = rootValues("_NET_ACTIVE_WINDOW", QProcessEnvironment::systemEnvironment());
  if (active.isEmpty()) return std::nullopt;
  return active.front();
}

// A press and release of the left button at `point` (global pixels), as the player clicks.
inline bool click(const QPoint& point) {
  return runDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()),
                                                    QString::number(point.y()), QStringLiteral("click"),
                                                    QStringLiteral("1")})
      .has_value();
}

inline bool key(const QString& name) {
  return runDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name}).has_value();
}

// Asks the window manager to minimise the window, as a task bar asks it.
inline bool minimise(quint64 window) {
  return runDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)})
      .has_value();
}

// Asks the window manager to activate the window, as a task bar asks it.
inline bool activate(quint64 window) {
  return runDesktopTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), QString::number(window)})
      .has_value();
}

// Asks the window manager to close the window, as a task bar's Close asks it.
inline bool askToClose(quint64 window) {
  return runDesktopTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window)})
      .has_value();
}

// Asks the window manager to show the desktop, or to end its showing, as a
// desktop's "show desktop" button does.
inline bool showDesktop(bool on) {
  return runDesktopTool(QStringLiteral("wmctrl"), {QStringLiteral("-k"), QLatin1String(on ? "on" : "off")}).has_value();
}

// True while the window manager says the desktop is shown.
inline bool desktopShown() {
  const QList<quint64> shown = rootValues("_NET_SHOWING_DESKTOP", QProcessEnvironment::systemEnvironment());
  return !shown.isEmpty() && shown.front() != 0;
}

// The window whose title is `title` (of any program on the desktop), if one shows.
inline std::optional<quint64> windowTitled(const QString& title) {
  const QString exactly = QLatin1Char('^') + title + QLatin1Char('$');
  const std::optional<QByteArray> found =
      runDesktopTool(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), exactly});
  if (!found) return std::nullopt;
  bool ok = false;
  const quint64 window = found->split('\n').front().trimmed().toULongLong(&ok);
  return ok ? std::optional<quint64>(window) : std::nullopt;
}

// True while the window manager has the window minimised (its WM_STATE is Iconic).
inline bool minimised(quint64 window) {
  const std::optional<QByteArray> said = runDesktopTool(
      QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_STATE")});
  return said && said->contains("Iconic");
}

// True unless the window manager says it does not minimise the window (a
// window without a minimise button, for IceWM).
inline bool mayMinimise(quint64 window) {
  const std::optional<QByteArray> said =
      runDesktopTool(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
  return !said || !said->contains("_NET_WM_ALLOWED_ACTIONS(ATOM)") || said->contains("_NET_WM_ACTION_MINIMIZE");
}

// Returns once the window manager has handled everything sent to it so far:
// what the program asked of it (flushed by a round trip to the server), then
// a change of the number of desktops, asked after it, which the window
// manager answers in its turn.
inline bool syncWithWindowManager() {
  QGuiApplication::sync();
  // With no window manager on the desktop the server's round trip is all there is to wait for.
  if (rootValues("_NET_SUPPORTING_WM_CHECK", QProcessEnvironment::systemEnvironment()).isEmpty()) return true;
  const QList<quint64> now = rootValues("_NET_NUMBER_OF_DESKTOPS", QProcessEnvironment::systemEnvironment());
  if (now.isEmpty()) return false;
  const quint64 next = now.front() == 4 ? 5 : 4;
  if (!runDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), QString::number(next)}))
    return false;
  return lookUntil([next] {
    const QList<quint64> desktops = rootValues("_NET_NUMBER_OF_DESKTOPS", QProcessEnvironment::systemEnvironment());
    return !desktops.isEmpty() && desktops.front() == next;
  });
}

}  // namespace x11
}  // namespace tavlero::test
