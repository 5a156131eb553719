#pragma once
// A quotes library for the engine, questions answered from a script, and a
// reader of the whole library that checks its invariants.

#include "QuoteLibraryFixture.h"
#include "quotes/QuotesEngine.h"

#include <QDir>
#include <QSet>
#include <deque>

namespace tavlero::quotes::test {

class ScriptedQuestions : public QuoteQuestions {
 public:
  void inform(const QString& text) override { told.push_back(text); }
  bool confirm(const QString& text) override {
    asked.push_back(text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  QString exportFile(const QString& suggestedName, const QString& directory) override {
    suggested.push_back(suggestedName);
    directories.push_back(directory);
    return exportPath;
  }
  std::deque<bool> answers;
  QStringList told, asked, suggested, directories;
  QString exportPath;  // empty: cancelled
};

// One quote as stored, in library order.
struct StoredQuote {
  qint64 id = 0;
  QString text;
  int thumbnail = 0;
  QByteArray picture;
};

// The library in order, read through a connection of its own (closed again).
inline std::vector<StoredQuote> readLibrary(const QString& path) {
  std::vector<StoredQuote> quotes;
  DatabaseConnection db;
  const AppError error = db.openExclusive(path, databasePassword());
  EXPECT_FALSE(error.pending()) << error.description.toStdString();
  DatabaseStatement rows(
      db, QStringLiteral("SELECT id, Quotestr, Bmpindex, Bmpfile FROM Quotez ORDER BY Quotestr COLLATE NOCASE, id"));
  while (rows.step() == DatabaseStatement::Row)
    quotes.push_back({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toInt(),
                      rows.value(3).toByteArray()});
  return quotes;
}

// The library's rules: unique texts, numbers 1..N without gaps, exactly one
// record holding each number's picture, no picture without a number.
// An empty result means they hold.
inline QString invariantBreach(const std::vector<StoredQuote>& quotes) {
  QSet<QString> texts;
  std::map<int, int> owners, users;
  for (const StoredQuote& q : quotes) {
    if (texts.contains(q.text)) return QStringLiteral("duplicate text ") + q.text;
    texts.insert(q.text);
    if (q.thumbnail < 0) return QStringLiteral("negative number");
    if (q.thumbnail == 0 && !q.picture.isEmpty()) return QStringLiteral("picture without number: ") + q.text;
    if (q.thumbnail > 0) ++users[q.thumbnail];
    if (q.thumbnail > 0 && !q.picture.isEmpty()) ++owners[q.thumbnail];
  }
  int expected = 1;
  for (const auto& [number, n] : users) {
    if (number != expected) return QStringLiteral("gap before %1").arg(number);
    if (owners[number] != 1) return QStringLiteral("number %1 has %2 owners").arg(number).arg(owners[number]);
    ++expected;
  }
  if (expected - 1 > kThumbnailNumberLimit) return QStringLiteral("past the thumbnail limit");
  return {};
}

// Quote texts and numbers in order, for compact comparisons.
inline std::vector<std::pair<QString, int>> numbering(const std::vector<StoredQuote>& quotes) {
  std::vector<std::pair<QString, int>> out;
  for (const StoredQuote& q : quotes) out.emplace_back(q.text, q.thumbnail);
  return out;
}

class QuotesEngineFixture : public QuoteLibraryFixture {
 protected:
  QuotesEngine engine() { return QuotesEngine(library, prefix, questions); }
  std::vector<StoredQuote> stored() { return readLibrary(library); }
  void expectInvariants() {
    const QString breach = invariantBreach(stored());
    EXPECT_TRUE(breach.isEmpty()) << breach.toStdString();
  }
  // The position of the quote with this text.
  int positionOf(const QString& text) {
    const auto all = stored();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].text == text) return static_cast<int>(i);
    return -1;
  }
  const StoredQuote* find(const std::vector<StoredQuote>& all, const QString& text) {
    for (const StoredQuote& q : all)
      if (q.text == text) return &q;
    return nullptr;
  }

  ScriptedQuestions questions;
  QuoteBrowseState state;
  QuoteEditorView view;
};

}  // namespace tavlero::quotes::test
