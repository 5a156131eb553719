#pragma once
// The crop viewer's drive, directory and file lists and its pattern list.
// They read the file system directly (no background loading), so what they
// show is settled when a call returns.

#include <QObject>
#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace tavlero::pictures {

class FileBrowser : public QObject {
  Q_OBJECT
 public:
  // The lists are children of parent, which places them (layoutLists).
  explicit FileBrowser(QWidget* parent);

  QComboBox* drvsource() const { return drvsource_; }
  QListWidget* dirsource() const { return dirsource_; }
  QListWidget* filesource() const { return filesource_; }
  QComboBox* PatternCombo() const { return PatternCombo_; }

  // Fills the pattern list, selects its first entry and starts the lists at
  // the current directory.
  void setUp();
  // Places the lists in a window of the given inner height, all in twips.
  void layoutLists(int widthTwips, int patternTopTwips);

  QString directory() const { return directory_; }
  QString pattern() const { return pattern_; }
  // The drive (mount point) shown by the drive list.
  QString drive() const;

  void setDirectory(const QString& path);  // the directory list's change
  void setFilePath(const QString& path);   // the file list's path ("" shows nothing)
  void chooseDrive(int index);             // the drive list's change
  void choosePattern(int index);           // the pattern list's click
  void refreshFiles();

 signals:
  void fileChosen(const QString& path);
  void fileDoubleClicked();

 private:
  void fillDrives();
  void fillDirectories();
  void selectDriveOf(const QString& path);
  void onDirectoryActivated(QListWidgetItem* item);

  QComboBox* drvsource_;
  QListWidget* dirsource_;
  QListWidget* filesource_;
  QComboBox* PatternCombo_;
  QString directory_;
  QString filePath_;
  QString pattern_;
  bool filling_ = false;
};

}  // namespace tavlero::pictures
