/*
 * Free functions that keep no data between calls and hand results back as return values or through
 * reference and pointer parameters. GetFileSizeKB looks up matching files and has sizeInKB round
 * each size. ValidateText turns every character into its Windows-1252 code with ansiCode and then
 * asks the character set that belongs to the mode. The message service is used for errors and for
 * files that are too big.
 */
#include "helpers/SharedHelpers.h"

#include "platform/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace tavlero {

namespace {
constexpr int kReelStops = 24;
}

void ShowErrorMessage(AppError& error) {
  if (!error.pending()) return;
  if (error.number != kDialogCancelledError) {
    messages().restoreCursor();
    messages().beep();
    messages().show(QStringLiteral("The following Error occurred:\r\n\r\n") + error.description +
                        QStringLiteral("\r\nNumber: ") + QString::number(error.number),
                    MessageButtons::Ok);
  }
  error.clear();
}

namespace {

// The size in KB written with the precision the size deserves, as the file
// dialogs of the program show it ("0.00" below 10 KB, "0.0" below 100, "0").
float sizeInKB(qint64 bytes) {
  const double kb = bytes / 1024.0;
  // The truncated size picks the precision: 15000 bytes are 14.648 KB, so whole is 14, the scale
  // is 10 and the result is 14.6.
  const int whole = static_cast<int>(bytes / 1024);
  const double scale = whole < 10 ? 100.0 : whole < 100 ? 10.0 : 1.0;
  return static_cast<float>(std::round(kb * scale) / scale);  // halves away from zero
}

}  // namespace

float GetFileSizeKB(QString& dir, const QString& fileName) {
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  const QFileInfo pattern(dir + fileName);
  QDir directory(pattern.path());
  const QFileInfoList matches =
      directory.entryInfoList({pattern.fileName()}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name);
  float result = 0;
  for (const QFileInfo& match : matches) {
    if (match.fileName().isEmpty()) continue;
    const qint64 bytes = match.size();
    // Non-zero from 4294967296 bytes up. One such file ends the search with 0, even when an
    // earlier match was already measured.
    if (bytes >> 32) {
      messages().show(QStringLiteral("File too big !"));
      return 0;
    }
    // A smaller file without ".lnk" in its name leaves the size of an earlier match standing.
    if (bytes / 1024 != 0)
      result = sizeInKB(bytes);
    else if (match.fileName().contains(QStringLiteral(".lnk")))
      result = 1;
  }
  return result;
}

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

int RoundUpToMultiple(int value, int step) {
  if (value % step == 0) return value;
  // floor, not integer division, keeps negatives right: -7 / 3 gives -3, then -2 * 3 = -6.
  // Truncation would give -3.
  const int quotient = static_cast<int>(std::floor(static_cast<double>(value) / step));
  return (quotient + 1) * step;
}

// Corrects by one turn only, so with stop in 1..24 delta must stay within -24..24. 23 + 3 = 26
// becomes 2, and 2 - 2 = 0 becomes 24.
int WrapReelStop(int& stop, int delta) {
  stop += delta;
  if (stop > kReelStops)
    stop -= kReelStops;
  else if (stop <= 0)
    stop += kReelStops;
  return stop;
}

// Both directions count round a cycle of four rows and give 0..3. From 0 to 3 the result is 2 for
// direction 1 and 1 otherwise; equal rows give 3 and 0.
int RowDistanceInSpinDirection(int a, int b, int spinDirection) {
  if (spinDirection == 1) return a < b ? b - a - 1 : b - a + 3;
  return a < b ? 4 - b + a : a - b;
}

int CountPermutations(int n, int k) {
  if (n == 0 || k == 0) return 1;
  long long product = 1;
  // With k above n one factor is 0 and the product stays 0. The final product must fit an int.
  for (int i = 0; i < k; ++i) product *= (n - i);
  return static_cast<int>(product);
}

void ShellSortLongs(std::vector<int>& values, int n) {
  // Rounds halves to even, so 3 gives 2 but 1 gives 0. That 0 ends the outer loop; rounding 0.5 up
  // would repeat gap 1 forever.
  auto halve = [](int v) { return static_cast<int>(std::nearbyint(v / 2.0)); };
  int gap = halve(n);
  while (gap != 0) {
    int limit = n - gap + 1;
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      int lastExchange = 0;
      for (int i = 2; i <= limit; ++i) {
        if (values[i - 1 + gap] < values[i - 1]) {
          std::swap(values[i - 1], values[i - 1 + gap]);
          exchanged = true;
          lastExchange = i;
        }
      }
      // Pairs beyond the last exchange are already in order, so the next pass can stop one gap
      // before it.
      limit = lastExchange - gap;
    }
    gap = halve(gap);
  }
}

// The entry at index keeps its own number: 3, 1, 2 with index 2 becomes 2, 1, 1.
void CloseOrderGap(int index, int* order) {
  const int removed = order[index];
  for (int i = 1; i <= 14; ++i)
    if (order[i] > removed) order[i] -= 1;
}

QString StartingCashCaption(int cash, int& colour, QString& text) {
  QString remark;
  switch (cash) {
    case 50: case 100: case 150:
      remark = QStringLiteral("(This is my hard earned cash, you know)");
      colour = 0xFFFF00;
      break;
    case 200: case 250: case 300: case 350:
      remark = QStringLiteral("(Its probably worth the extra investment)");
      colour = kButtonFaceColour;
      break;
    case 400: case 450: case 500:
      remark = QStringLiteral("(What else is my money good for?)");
      colour = 0x80FF;
      break;
    default: break;
  }
  text = QStringLiteral("             ====> New Game with this starting cash ====>           ") + remark;
  return text;
}

void MaxReturnCaption(const int* gameSettings, int& integerSlot, int& fractionSlot, int& colour,
                      QString& text) {
  const bool moneyBack = gameSettings[10] > 0;
  integerSlot = moneyBack ? 31 : 29;
  fractionSlot = moneyBack ? 32 : 30;
  const int v = gameSettings[integerSlot];
  if (v >= 0 && v <= 79) {
    text = QStringLiteral("Maximum expected % return (hit me with a +6 studded flail)");
    colour = 0xFFFF00;
  } else if (v >= 80 && v <= 99) {
    text = QStringLiteral("Maximum expected % return (nudge me with a nylon broom)");
    colour = kButtonTextColour;
  } else {
    // Reached by 100 and more, and by negative values too.
    text = QStringLiteral("Maximum expected % return (flick me with a matchstick)");
    colour = 0x80FF;
  }
}

int ansiCode(QChar c) {
  const char16_t u = c.unicode();
  // In these ranges Windows-1252 and Unicode agree; the table covers the codes between them.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  static const struct { char16_t unicode; int code; } kHigh[] = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
      {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
      {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
      {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
      {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  for (const auto& h : kHigh)
    if (h.unicode == u) return h.code;
  return -1;
}

namespace {

bool nameCharacter(int code) {
  return (code >= 32 && code <= 46) || (code >= 48 && code <= 57) || code == 59 || code == 61 ||
         (code >= 64 && code <= 91) || (code >= 93 && code <= 122) || code == 125 || code == 126;
}

bool pathCharacter(int code) {
  // Names plus the separators of both path styles and the drive colon.
  return nameCharacter(code) || code == 58 || code == 92 || code == 47;
}

bool displayCharacter(int code) {
  return (code >= 32 && code <= 123) || code == 125 || code == 126 || code == 133 || code == 146 ||
         code == 156 || (code >= 161 && code <= 163) || code == 169 || (code >= 174 && code <= 181) ||
         code == 185 || code >= 188;
}

}  // namespace

bool ValidateText(int mode, const QString& text) {
  for (QChar c : text) {
    const int code = ansiCode(c);
    const bool allowed = code >= 0 && (mode == NameText   ? nameCharacter(code)
                                       : mode == PathText ? pathCharacter(code)
                                                          : displayCharacter(code));
    if (!allowed) return false;
  }
  return true;
}

}  // namespace tavlero
